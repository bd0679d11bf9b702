#pragma once

#include <set>

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "model/battle/BattleModel.h"
#include "scenes/game/battle/BattleView.h"
#include "scenes/game/settlement/SettlementView.h"

class LoadingLayer;
class BuffModel;
class WarriorModel;
class DEffectNode;
namespace engine {
class Texture;
}

namespace battle {
// Whether the player may skip, and which tip a refused skip shows.
enum SkipBattleType : int {
    kSkipAllowed = 0,
    kSkipPve = 1,
    kSkipTower = 2,
    kSkipPvp = 3,
    kSkipCup = 5,
    kSkipFriendsFirst = 6,
    kSkipOther = 7,
    kSkipNeedVip = 8,
    kSkipHeroFirst = 9,
};
}  // namespace battle

// The battle scene: loads what the current battle needs, replays its actions on a timeline, and ends with the win or
// lose effect and the settlement screen.
// The settlement screens call its quitBattle and replayBattle.
class Battle : public DLayer, public BattleDelegate, public SettlementDelegate, public BackKeyInterface {
public:
    static Battle* create() { return engine::make<Battle>(); }
    bool init();
    ~Battle() override;

    virtual void keyBackClicked();
    virtual battle::SkipBattleType getSkipType() const { return m_skipType; }
    virtual void setSkipType(int type) { m_skipType = static_cast<battle::SkipBattleType>(type); }
    void skipBattle() override;
    void endBattle() override;
    void quitBattle() override;
    void replayBattle() override;
    void playNextDialog() override;

    void onBackKey() override { keyBackClicked(); }
    void onExit() override;
    // The stage of the run under way; null while loading and after the end.
    BattleView* getBattleView() const { return m_battleView; }

private:
    // Starts reading on the threads what the battle view will show, while the armatures load.
    void preloadView() const;
    void initBattleResource();
    void loadBattleResource();
    void loadingCallBack();
    void hideLoading();
    void startBattle();
    // After the start effect, and after the win or lose effect.
    void startTimeline(DEffectNode*);
    void leaveStage(DEffectNode*);
    void showSettlement();
    bool canSkipBattle() const;

    void playNextAction(float delay);
    void playNextAction();
    // What an action shows ends `end` seconds from now; the battle's end waits for it.
    void showsUntil(float end);
    void endWhenShown();
    void playAction(battle::Action* action);
    void playAttack(battle::Action* action);
    void playBuff(battle::ActionBuff* action);
    void playSkill(battle::ActionSkill* action);
    float playResult(battle::Result* result, float t);
    float playSkillResult(battle::Skill* presentation, battle::Result* result, float t);
    float playDamage(battle::ResultDamage* result, float t);
    float playHeal(battle::ResultHeal* result, float t);
    float playDialog(battle::ResultDialog* result, float t);
    void resetSkillAction(battle::ActionSkill* action, float t);
    void loadAsync(const std::string& image, const std::string& skeleton, bool fullColor);
    UnitView* viewOf(unsigned unitId) const;

    battle::SkipBattleType m_skipType = battle::kSkipAllowed;
    RefPtr<BattleModel> m_battleModel;
    RefPtr<WarriorModel> m_warriorModel;
    RefPtr<BuffModel> m_buffModel;
    RefPtr<battle::BattleInfo> m_battle;
    RefPtr<BattleView> m_battleView;
    unsigned m_nextAction = 0, m_dialogLine = 0;
    unsigned m_loaded = 0, m_total = 0;
    // Visuals still on show, whether every action has been played, and whether the battle then ran to its end.
    unsigned m_showing = 0;
    bool m_loading = false, m_actionsPlayed = false, m_playedOut = false;
    RefPtr<LoadingLayer> m_loadingLayer;
    RefPtr<engine::Array> m_dialogs;
    std::multiset<unsigned> m_skillUses;
    RefPtr<SettlementView> m_settlement;
    RefPtr<engine::Texture> m_gundamFont, m_coverBackground;
};
