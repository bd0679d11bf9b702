#pragma once

#include "engine/scene/Node.h"
#include "model/battle/BattleAction.h"

namespace battle {
struct Skill;
}
namespace sp {
class Armature;
}

// An armature that plays one of its movements once, t seconds from now, and then removes itself.
class TimedEffect : public engine::Node {
public:
    // t + the length of the movement.
    float getDuration() const { return m_end; }

protected:
    // False, with a logged error, when the armature is missing.
    bool init(sp::Armature* armature, float t, int movement = 0);
    // Called as the movement starts.
    virtual void onStart() {}

private:
    void start();
    void finish();

    RefPtr<sp::Armature> m_armature;
    int m_movement = 0;
    float m_end = 0;
};

// The flash of a blow on its target.
class UnitEffect : public TimedEffect {
public:
    static UnitEffect* create(battle::ResultDamage* result, float t) { return engine::make<UnitEffect>(result, t); }
    bool init(battle::ResultDamage* result, float t);

private:
    void onStart() override;
    std::string m_animation;
};

// A buff taking hold of its bearer.
class BuffEffect : public TimedEffect {
public:
    static BuffEffect* create(unsigned buffId, const std::string& animation, float t) {
        return engine::make<BuffEffect>(buffId, animation, t);
    }
    bool init(unsigned buffId, const std::string& animation, float t);

private:
    void onStart() override;
    unsigned m_buffId = 0;
};

// The skill's own animation, in the middle of the field.
class SkillView : public TimedEffect {
public:
    static SkillView* create(unsigned skillId, float t) { return engine::make<SkillView>(skillId, t); }
    bool init(unsigned skillId, float t);

private:
    void onStart() override;
    unsigned m_skillId = 0;
};

// What follows the skill's animation over the field.
class SkillEffect : public TimedEffect {
public:
    static SkillEffect* create(unsigned skillId, float t) { return engine::make<SkillEffect>(skillId, t); }
    bool init(unsigned skillId, float t);

private:
    void onStart() override;
    unsigned m_skillId = 0;
};

// The skill landing on one target; consecutive ones take the presentation's variants in turn.
class SkillUnitEffect : public TimedEffect {
public:
    static SkillUnitEffect* create(battle::Skill* presentation, float t) {
        return engine::make<SkillUnitEffect>(presentation, t);
    }
    bool init(battle::Skill* presentation, float t);

private:
    void onStart() override;
    unsigned m_sid = 0, m_variant = 0;
};

// Holds a floating number at its full opacity whatever its armature's movement fades: it pops in and goes by its size,
// and never fades pale over the field, where it would no longer read.
class SteadyNumber : public engine::Node {
public:
    static SteadyNumber* create(engine::Node* content) { return engine::make<SteadyNumber>(content); }
    bool init(engine::Node* content);
    engine::Node* getContent() const { return m_content; }
    void setOpacity(std::uint8_t) override {}
    void updateDisplayedOpacity(std::uint8_t inherited) override;

private:
    engine::Node* m_content = nullptr;
};

// The number that floats up from a blow or a heal, in an armature of its own.
engine::Node* createFloatingNumber(battle::Result* result, bool mirrored);
