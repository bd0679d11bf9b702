#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Node.h"
#include "model/battle/BattleInfo.h"
#include "utils/Notification.h"

class DProgressBar;
struct NumberRoom;
namespace battle {
struct Skill;
}
namespace sp {
class Armature;
}
namespace engine {
class Sprite;
}

// One fighter on the field. Every play operation starts t seconds from now and returns when its visual ends, so that
// the battle can chain what follows.
class UnitView : public engine::Node, public Notification {
public:
    static constexpr const char* STAND = "stand";
    static constexpr const char* ATTACK = "attack";
    static constexpr const char* CONJURE_BEGIN = "begin";
    static constexpr const char* CONJURE = "conjure";
    static constexpr const char* CONJURE_END = "end";
    static constexpr const char* SKILL = "skill";
    static constexpr const char* VERTIGO = "vertigo";
    static constexpr const char* DODGE = "dodge";
    static constexpr const char* PARRY = "parry";
    static constexpr const char* HARD_STRAIGHT = "hard straight";
    static constexpr const char* DEATH = "death";

    // The view that goes with the unit's type; null for an unknown type.
    static UnitView* create(battle::BattleUnit* unit);

    // Where the floating numbers go, above every unit.
    engine::Node* getNumLayer() const { return m_numLayer; }
    void setNumLayer(engine::Node* layer) { m_numLayer = layer; }
    battle::BattleUnit* getUnitInfo() const { return m_unit; }
    // Where the hit point bars of all units go, so that they are drawn together: tracks first, then fills.
    virtual void setHpLayers(engine::Node*, engine::Node*) {}
    // The box of the fighter as it stands, in the view's parent; none for a unit that shows nothing.
    virtual std::optional<engine::Rect> figure() { return std::nullopt; }
    // The box that the fighter takes over all its movements (stepping aside, falling), in the view's parent.
    virtual std::optional<engine::Rect> reach() { return std::nullopt; }
    // Where its floating numbers find room, the height in the view's parent above which they rise, and the width of
    // its column there, which its name plate keeps within.
    void setNumberRoom(std::shared_ptr<NumberRoom> room, float from, float column) {
        m_numberRoom = std::move(room);
        m_numbersFrom = from;
        m_column = column;
    }

    // `loop` restarts a movement that is already playing.
    virtual float playAction(const std::string& name, float t, bool loop = false, float scale = 1,
                             bool clearStun = true) = 0;
    virtual float getActionDuration(const std::string& name) const = 0;
    virtual float playAddBuff(unsigned buffId, float t) = 0;
    virtual float playBuffAction(unsigned buffId, float t) = 0;
    virtual float playRemoveBuff(unsigned buffId, float t) = 0;
    virtual float playSkillCover(battle::ActionSkill* action, float t) = 0;
    virtual void playNum(battle::Result* result, float t) = 0;
    virtual float playUnitEffect(battle::Skill* presentation, float t) = 0;
    virtual float playUnitEffect(battle::ResultDamage* result, float t) = 0;
    virtual float playHide(float t) = 0;
    virtual float playShow(float t) = 0;
    virtual unsigned getHp() const = 0;
    virtual void setHp(long long hp, float t) = 0;
    virtual unsigned getShowHp() const = 0;
    virtual void setDead() = 0;
    virtual bool isDead() const = 0;
    virtual bool isVertigo() const = 0;
    // Shows the end of a battle that was cut short: these hit points at once, the fallen in their last pose, and its
    // skill cover and name plate gone.
    virtual void settle(long long hp, bool shown) = 0;

    virtual bool init(battle::BattleUnit* unit);

protected:
    bool isMirrored() const { return m_unit->force && m_unit->force->id != battle::kForcePlayer; }
    // The word followed by the side and the position of the unit's place: "bar2_5".
    std::string placeWord(const std::string& word) const;

    RefPtr<battle::BattleUnit> m_unit;
    RefPtr<engine::Node> m_numLayer;
    std::shared_ptr<NumberRoom> m_numberRoom;
    float m_numbersFrom = 0;
    float m_column = 0;  // none known at 0
};

// A hero on the field.
class UnitNormalView : public UnitView {
public:
    // Starts decoding the pictures and reading the animations of a unit's view, for a battle about to be shown.
    static void readAhead(bool boss);
    float playAction(const std::string& name, float t, bool loop = false, float scale = 1,
                     bool clearStun = true) override;
    float getActionDuration(const std::string& name) const override;
    float playAddBuff(unsigned buffId, float t) override;
    float playBuffAction(unsigned buffId, float t) override;
    float playRemoveBuff(unsigned buffId, float t) override;
    float playSkillCover(battle::ActionSkill* action, float t) override;
    void playNum(battle::Result* result, float t) override;
    float playUnitEffect(battle::Skill* presentation, float t) override;
    float playUnitEffect(battle::ResultDamage* result, float t) override;
    float playHide(float t) override { return playPassage(false, t); }
    float playShow(float t) override { return playPassage(true, t); }
    unsigned getHp() const override { return m_hp; }
    void setHp(long long hp, float t) override;
    unsigned getShowHp() const override { return m_showHp; }
    void setDead() override { m_dead = true; }
    bool isDead() const override { return m_dead; }
    bool isVertigo() const override { return m_vertigo; }
    void settle(long long hp, bool shown) override;
    bool init(battle::BattleUnit* unit) override;
    void setHpLayers(engine::Node* tracks, engine::Node* fills) override;
    std::optional<engine::Rect> figure() override;
    std::optional<engine::Rect> reach() override;

private:
    void initView();
    void startAction(const std::string& name, bool loop);
    void onMovement(sp::Armature*, const std::string& event, const std::string& movement);
    void showName();
    void fitBackdrop(engine::Size size);
    void keepNameOnScreen();
    void keepNameUnderBars();
    engine::Rect plateArea() const;
    void showHp(unsigned hp);
    void placeNumber(engine::Node* number);
    float playPassage(bool show, float t);
    // The fighter, its bar and its halo.
    void showUnit() { setUnitVisible(true); }
    void hideUnit() { setUnitVisible(false); }
    void setUnitVisible(bool visible);
    // Runs now when t is nought, else after t.
    void at(float t, std::function<void()> work);

    RefPtr<sp::Armature> m_armature, m_name, m_halo;
    float m_nameWidth = 0, m_nameHeight = 0;
    engine::Size m_plateSize;  // of the plate's backdrop, as its armature draws it
    RefPtr<DProgressBar> m_hpBar;
    RefPtr<engine::Sprite> m_hpTrack;
    RefPtr<engine::Node> m_hpClock;  // keeps the bar's delays apart from the view's, which a death stops
    bool m_dead = false, m_vertigo = false;
    unsigned m_hp = 0, m_showHp = 0;
};

// Gundams and assisting heroes fight unseen, and never hold up the battle.
class UnitSilentView : public UnitView {
public:
    float playAction(const std::string&, float t, bool = false, float = 1, bool = true) override { return t; }
    float getActionDuration(const std::string&) const override { return 0; }
    float playAddBuff(unsigned, float t) override { return t; }
    float playBuffAction(unsigned, float t) override { return t; }
    float playRemoveBuff(unsigned, float t) override { return t; }
    float playSkillCover(battle::ActionSkill*, float t) override { return t; }
    void playNum(battle::Result*, float) override {}
    float playUnitEffect(battle::Skill*, float t) override { return t; }
    float playUnitEffect(battle::ResultDamage*, float t) override { return t; }
    float playHide(float t) override { return t; }
    float playShow(float t) override { return t; }
    unsigned getHp() const override { return 0; }
    void setHp(long long, float) override {}
    unsigned getShowHp() const override { return 0; }
    void setDead() override {}
    bool isDead() const override { return true; }
    bool isVertigo() const override { return false; }
    void settle(long long, bool) override {}
};

class UnitGundamView : public UnitSilentView {};
class UnitAssistView : public UnitSilentView {};
