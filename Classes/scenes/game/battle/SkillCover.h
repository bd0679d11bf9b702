#pragma once

#include "engine/scene/Node.h"
#include "model/battle/BattleAction.h"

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
    // The letters' column starts there, in the cover's own space.
    void writeName(engine::Point top, float grow, float rest, float spacing);
    void addPortraits(const std::vector<std::pair<const char*, unsigned>>& bones);
    void addArmature(const std::string& skeleton, const std::string& animation);
    unsigned avatarOf(unsigned unitId) const;
    void after(float t, std::function<void()> work);

    float m_t = 0;
    std::string m_name;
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
