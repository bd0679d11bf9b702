#pragma once

#include "model/Model.h"

namespace sound {

enum soundType { kNone, kUnitAction, kBuff, kSkill, kEffect, kUnitEffect, kSkillKill, kSpecialSkill, kAnimation };

// One effect to play for an action.
class Sound : public ValueObjcet {
public:
    struct Fields {
        soundType type = kNone;
        std::string sid{};
        unsigned idx = 0;
        std::string name{};
        float delay = 0;
        std::string action{};
        float duration = 0;
    };

    explicit Sound(Fields fields) : m_fields(std::move(fields)) {}
    static Sound* create() { return create(Fields()); }
    static Sound* create(Fields fields) { return engine::construct<Sound>(std::move(fields)); }

    soundType getType() const { return m_fields.type; }
    // Whose sound it is: a sound id, an effect or an armature.
    const std::string& getSid() const { return m_fields.sid; }
    unsigned getIdx() const { return m_fields.idx; }
    // The file, below "sounds/sfx/".
    const std::string& getName() const { return m_fields.name; }
    float getDelay() const { return m_fields.delay; }
    const std::string& getAction() const { return m_fields.action; }
    // Seconds until it is cut off; 0 lets it end by itself.
    float getDuration() const { return m_fields.duration; }

private:
    Fields m_fields;
};

}  // namespace sound
