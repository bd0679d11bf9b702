#pragma once

#include "engine/scene/Node.h"
#include "model/battle/BattleAction.h"
#include "scenes/game/battle/SkillName.h"

class DSprite;
namespace skill {
struct SkillColorConfig;
}
namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine
namespace sp {
class Armature;
}

// What plays before a skill: the screen dims, the portraits of its casters slide in and its name is written letter by
// letter. Every cover removes itself at its end time.
class SkillCover : public engine::Node {
public:
    // The cover that fits the number of coactors.
    static SkillCover* create(battle::ActionSkill* action, float t);

    // Seconds from its creation until it has gone.
    virtual float getDuration() const = 0;
    virtual void show();
    virtual void finish();
    virtual void hideCover();
    virtual bool init(battle::ActionSkill* action, float t);
    virtual void showSkillName();

protected:
    // Writes the letters, of those sizes at rest, into the name's node from `top` (the first letter's place, in the
    // cover's own space) within `room`; each grows in to `grow` and rests at `rest`, shrunk as the columns need.
    NameColumns writeName(const std::vector<engine::Sprite*>& letters, const std::vector<NameLetter>& sizes,
                          engine::Point top, engine::Size room, float grow, float rest);
    void addPortraits(const std::vector<std::pair<const char*, unsigned>>& bones);
    void addArmature(const std::string& skeleton, const std::string& animation);
    unsigned avatarOf(unsigned unitId) const;
    void after(float t, std::function<void()> work);

    float m_t = 0;
    std::string m_name;
    // Where the name of a full-screen cover starts, on the screen, and the room that it has.
    engine::Point m_nameTop;
    engine::Size m_nameRoom;
    RefPtr<engine::Node> m_letters;
    RefPtr<skill::SkillColorConfig> m_color;
    RefPtr<engine::LayerColor> m_dim;
    RefPtr<sp::Armature> m_armature;
    RefPtr<battle::ActionSkill> m_action;
};

class SkillCoverOne : public SkillCover {
public:
    float getDuration() const override { return m_t + 2.1f; }
    bool init(battle::ActionSkill* action, float t) override;
};

class SkillCoverTwo : public SkillCover {
public:
    float getDuration() const override { return m_t + 2.6f; }
    bool init(battle::ActionSkill* action, float t) override;
};

class SkillCoverThree : public SkillCover {
public:
    float getDuration() const override { return m_t + 3.0f; }
    bool init(battle::ActionSkill* action, float t) override;
};

// Four casters: their portraits stand side by side on a band over the dimmed screen.
class SkillCoverFour : public SkillCover {
public:
    float getDuration() const override { return m_t + 3.0f; }
    bool init(battle::ActionSkill* action, float t) override;
};

// The caster's own small cover, beside it on the field; the screen stays bright.
class SkillCoverUnit : public SkillCover {
public:
    static SkillCoverUnit* create(battle::ActionSkill* action, float t, bool mirrored) {
        return engine::make<SkillCoverUnit>(action, t, mirrored);
    }
    bool init(battle::ActionSkill* action, float t, bool mirrored);
    float getDuration() const override { return m_t + 2.0f; }
    void showSkillName() override;

private:
    bool m_mirrored = false;
};

// A gundam's cover, with its picture three times over.
class SkillCoverGundam : public SkillCover {
public:
    static SkillCoverGundam* create(battle::ActionSkill* action, float t) {
        return engine::make<SkillCoverGundam>(action, t);
    }
    float getDuration() const override { return m_t + 2.0f; }
    bool init(battle::ActionSkill* action, float t) override;
    void showSkillName() override;
};

// One letter of a skill's name, by its UTF-16 code.
class SkillFont {
public:
    static DSprite* createWithSkillName(char16_t letter);
};
