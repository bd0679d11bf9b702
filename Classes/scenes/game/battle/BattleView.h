#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/battle/BattleModel.h"
#include "scenes/game/battle/FieldPlaces.h"

class DEffectLayer;
class DEffectNode;
class DProgressBar;
class StoryTalk;
class UnitView;
namespace engine {
class MenuItem;
class RichLabel;
class Sprite;
}  // namespace engine

// What the stage asks of the battle it shows.
class BattleDelegate {
public:
    virtual void skipBattle() = 0;
    virtual void endBattle() = 0;
    virtual void playNextDialog() = 0;

protected:
    ~BattleDelegate() = default;
};

// The stage of one replay: the scene, both sides' names and power, the fighters in their places, the layers that
// skills play in, the story dialogue, the speed switch and the skip button.
class BattleView : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/battle/battle";
    // The weather that plays over the scene; 0 for none.
    static unsigned weatherOf(unsigned sceneId);
    static BattleView* create() { return engine::make<BattleView>(); }
    bool init();

    BattleDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(BattleDelegate* delegate) { m_delegate = delegate; }

    UnitView* getUnit(unsigned id) const;
    void playEffect(DEffectNode* effect);
    float playSkill(battle::ActionSkill* action, float t);
    float playSkillEffect(battle::ActionSkill* action, float t);
    float playSkillCover(battle::ActionSkill* action, float t);
    float playSkillCoverGundam(battle::ActionSkill* action, float t);
    void playDialog(battle::BattleDialogInfo* line);
    void hideDialog();
    void createSkipButton(bool enabled);
    void updateSpeedUp();
    void updatePower();
    // Shows the record's outcome, as far as the stage has not yet shown it: every fighter's last hit points and place,
    // and no skill's cover.
    void reset();

    // While the story talks, a tap that no button of the stage takes moves it on, wherever it lands.
    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;
    void dTouchEnded(engine::Touch* touch) override;
    void dTouchCancelled(engine::Touch* touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void initBattleInfo();
    void initUnits();
    std::vector<engine::Rect> marksAtTheTop() const;
    void doUpdatePower(float duration);
    void nextDialog();
    void skipBattle();
    void toggleSpeed();
    void addSmoke(engine::Node* holder, DProgressBar* bar, int side);
    void placeGundam(battle::BattleUnit* unit);
    engine::Node* skillLayer(unsigned layer) const;

    BattleDelegate* m_delegate = nullptr;
    RefPtr<battle::BattleInfo> m_battle;
    DictionaryOf<UnitView> m_units;
    RefPtr<DEffectLayer> m_effectLayer;
    RefPtr<StoryTalk> m_talk;
    bool m_tapOnTalk = false;  // the touch under way moves the talk on when it ends
    RefPtr<engine::RichLabel> m_sceneName;
    std::array<std::uint64_t, 2> m_totalPower{};
    std::array<bool, 2> m_hasGundam{};
    std::array<RefPtr<engine::Node>, 2> m_smoke;

    RefPtr<DProgressBar> m_PowerLeft, m_PowerRight;
    RefPtr<engine::Node> m_EffectNodeLeft, m_EffectNodeRight;
    RefPtr<engine::Label> m_pNameLeft, m_pNameRight, m_pSceneName;
    RefPtr<engine::Node> m_pSceneNode;
    RefPtr<engine::Sprite> m_pBg;
    RefPtr<engine::MenuItem> m_px, m_pSkipBtn;
    RefPtr<engine::Node> m_p1xLabel, m_p2xLabel, m_p3xLabel;
    RefPtr<engine::Node> m_pDialogContainer, m_pSkillCoverContainer, m_pEffectLayerContainer, m_pSceneEffectContainer;
    RefPtr<engine::Node> m_pSkillUpContainer, m_pSkillBottomContainer, m_pNumLayer;
    RefPtr<engine::Node> m_pHpTracks, m_pHpFills;  // every unit's hit point bar
    RefPtr<engine::Node> m_pGundamLeft, m_pGundamRight, m_pGundamContainerLeft, m_pGundamContainerRight;
    RefPtr<engine::Sprite> m_pGundamBorderLeft, m_pGundamBorderRight;
    // "m_pUnitContainer" + force + "_" + position.
    std::array<FieldPlaces, 2> m_unitHolders;
};
