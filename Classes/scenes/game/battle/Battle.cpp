/*
 * Plays a recorded battle from loading to settlement. Loading counts finished armatures up to a
 * total, then startBattle builds the stage and the timeline runs: dialogue lines first, then one
 * recorded action after another. Each action works out on its own clock when its parts play,
 * schedules the next action and reports through showsUntil how long its pictures last.
 * endWhenShown closes the battle once no action is left and nothing is still showing. Then
 * endBattle, leaveStage and showSettlement follow in that order, and from there replayBattle
 * returns to loading while quitBattle tells the game that the battle is over.
 */
#include "scenes/game/battle/Battle.h"

#include <algorithm>

#include "armature/ArmatureDataManager.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/battle/BuffModel.h"
#include "model/config/ConfigModel.h"
#include "model/skill/SkillModel.h"
#include "model/sound/SoundModel.h"
#include "model/tutorials/TutorialModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"
#include "scenes/game/battle/BattleEffects.h"
#include "scenes/game/battle/BattleOutcome.h"
#include "scenes/game/battle/SkillArt.h"
#include "scenes/game/battle/UnitView.h"
#include "scenes/game/common/LoadingLayer.h"
#include "utils/Format.h"
#include "utils/Lang.h"
#include "utils/SystemUtil.h"

using namespace engine;

namespace {

// Marks the one pending step of the timeline, so that playNextAction can cancel it without
// touching the timers of showsUntil or of the skills.
constexpr int kTimelineTag = 100;
// A play operation answers this when a dialogue has taken over the timeline.
constexpr float kWaitsForDialog = 999999;
// kCoverStart, kOwnCoverEnd and kBuffResult count from the start of an action; kTargetChange is a
// step that playAttack adds for a hit.
constexpr float kCoverStart = 0.8f;
constexpr float kOwnCoverEnd = 1.6f;
constexpr float kTargetChange = 0.4f;
constexpr float kBuffResult = 0.2f;
// The battle's own pictures, kept for the whole scene.
constexpr const char* kGundamFont = "fonts/gundam.png";
constexpr const char* kCoverBackground = "battle/skill/common/skillcoverbg.png";
constexpr const char* kNumbers = "battle/skill/common/num.png";
// Armatures that every battle needs, with the skeleton that each is loaded under.
constexpr std::pair<const char*, const char*> kCommonArmatures[] = {
    {"battle/skill/common/skillcover.png", "skill_cover"},
    {"battle/skill/common/skillnamelow.png", "skill_cover_unit"},
    {"battle/skill/common/gundamcover.png", "skill_cover_gundam"},
    {"battle/skill/common/effect.png", "effect"},
};

}  // namespace

bool Battle::init() {
    if (!DLayer::init()) return false;
    m_battleModel = models()->getBattleModel();
    m_warriorModel = models()->getWarriorModel();
    m_buffModel = models()->getBuffModel();
    m_battle = m_battleModel->getBattleInfo();
    m_loadingLayer = LoadingLayer::create(m_battleModel->getBattleType());
    addChild(m_loadingLayer);
    m_dialogs = m_battleModel->getBattleDialog();
    SoundManager::sharedSoundManager()->unloadAllEffects();
    // The caches are emptied before preloadView, so that clearing them cannot undo what it reads
    // ahead.
    resources()->clearCache();
    // A missing battle is let through here; loadBattleResource logs it and quits once the
    // scheduler gets there, outside init.
    if (m_battle) preloadView();
    scheduleOnce({this, [this] { initBattleResource(); }}, 0);
    return true;
}

void Battle::preloadView() const {
    auto* textures = engine::TextureCache::shared();
    // The pixel formats are the ones that initBattleResource asks for when it takes these two
    // images; keep both places in step.
    textures->preloadImages({kGundamFont}, PixelFormat::kRGBA4444);
    textures->preloadImages({kCoverBackground}, PixelFormat::kRGB565);
    resources()->preloadSceneIcon(m_battle->scene);
    preloadLayoutPictures({BattleView::kLayout});
    // A weather of 0 means that the scene has none.
    if (unsigned weather = BattleView::weatherOf(m_battle->scene)) resources()->preloadEffects({weather});
    resources()->preloadUIAnimates({"bloodSmoke", "battlestart"});
    sp::ArmatureDataManager::sharedArmatureDataManager()->preloadArmatureFileInfo(kNumbers, "num");
    if (m_battleModel->getIsShowStart()) SoundManager::sharedSoundManager()->preloadAnimationSounds("battlestart");
    bool boss = false;
    for (battle::BattleUnit* unit : m_battle->units) {
        boss |= unit->is_boss;
        if (unit->type == battle::kUnitGundam)
            resources()->preload(&ResourceManager::getGundamIconForBattleView, unit->getAvatarId());
    }
    UnitNormalView::readAhead(boss);
}

Battle::~Battle() = default;

void Battle::onExit() {
    // However the battle ends, the game goes on at its own pace.
    Scheduler::main()->setTimeScale(1);
    DLayer::onExit();
}

void Battle::initBattleResource() {
    m_gundamFont = resources()->addImage(kGundamFont, PixelFormat::kRGBA4444);
    m_coverBackground = resources()->addImage(kCoverBackground, PixelFormat::kRGB565);
    loadBattleResource();
}

void Battle::loadAsync(const std::string& image, const std::string& skeleton, bool fullColor) {
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfoAsync(
        image, skeleton, {this, &Battle::loadingCallBack}, fullColor);
}

void Battle::loadBattleResource() {
    if (!m_battle) {
        logError("the battle scene has no battle to play");
        return quitBattle();
    }
    // This is a copy, because resetSkillAction removes uses from it while the record must stay
    // whole for a replay.
    m_skillUses = m_battle->skillResourceUses;
    m_loaded = 0;
    // The flag and the total have to be set before the first load, since loadingCallBack ignores
    // calls while m_loading is false and compares its count with m_total.
    m_loading = true;
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kNumbers, "num");
    // The 6 are the four common armatures, the win or lose one and battlestart. With 5 avatars, 4
    // skills and 2 buffs the total is 17. The number armature above is loaded without the callback
    // and is not counted, so a new loadAsync call here needs the sum raised.
    m_total = static_cast<unsigned>(m_battle->avatarIds.size() + m_battle->skillResourceIds.size() +
                                    m_battle->buffIds.size() + 6);
    for (auto [image, skeleton] : kCommonArmatures) loadAsync(image, skeleton, false);
    if (m_battle->winner == battle::kForcePlayer) {
        loadAsync("ui/animation/win.png", "win", false);
    } else {
        loadAsync("ui/animation/lose.png", "lose", false);
    }
    loadAsync("ui/animation/battlestart.png", "battlestart", false);
    // The skills are parsed before the loop below looks up their presentations, which decide
    // whether there is a picture to load.
    for (unsigned id : m_battle->skillResourceIds)
        m_battleModel->parseSkill(id, formatText("battle/skill/%d.json", id));
    for (unsigned id : m_battle->avatarIds) {
        loadAsync(formatText("battle/unit/%d.png", id), formatText("UNIT_%d", id), SystemUtil::isNBDevice());
    }
    for (unsigned id : m_battle->skillResourceIds) {
        battle::Skill* presentation = m_battleModel->getSkillByResourceId(id);
        if (presentation && presentation->visible) {
            loadAsync(formatText("battle/skill/%d.png", id), skillSkeleton(presentation),
                      presentation->skill_info->getHighQuality());
        } else {
            // A skill without a picture starts no load, so it leaves the total: 17 becomes 16.
            --m_total;
        }
    }
    for (unsigned id : m_battle->buffIds) {
        buff::Buff* buff = m_buffModel->getBuff(id);
        if (buff::isStun(id) || id == 0 || !buff) {
            // Such a buff has nothing to load and counts as loaded at once, which keeps the total
            // right.
            loadingCallBack();
        } else {
            loadAsync(formatText("battle/buff/%d.png", id), buff->getSkeletonName(), true);
        }
    }
}

void Battle::loadingCallBack() {
    // Clearing m_loading after the last load makes sure that the battle starts only once, even if
    // another callback should come in.
    if (!m_loading || ++m_loaded != m_total) return;
    m_loading = false;
    // The last count can come from inside the buff loop of loadBattleResource, so the start is
    // left to the scheduler and does not run in the middle of that loop.
    scheduleOnce({this, [this] { hideLoading(); }}, 0);
}

void Battle::hideLoading() {
    if (m_loadingLayer) m_loadingLayer->removeFromParent();
    m_loadingLayer.reset();
    startBattle();
}

void Battle::startBattle() {
    SoundManager::sharedSoundManager()->playBattleSound();
    Scheduler::main()->setTimeScale(1);
    // A replay uses the same object, so the positions, the count of running shows and both end
    // flags start over here.
    m_nextAction = m_dialogLine = m_showing = 0;
    m_actionsPlayed = m_playedOut = false;
    m_battleView = BattleView::create();
    if (!m_battleView) return quitBattle();
    m_battleView->createSkipButton(canSkipBattle());
    m_battleView->setDelegate(this);
    addChild(m_battleView);
    if (m_battleModel->getIsShowStart()) {
        BattleStart* start = BattleStart::create();
        start->setCallBack({this, &Battle::startTimeline});
        m_battleView->playEffect(start);
    } else {
        // The argument is there only because startTimeline is also the callback of the start
        // effect; it is not used.
        startTimeline(nullptr);
    }
}

void Battle::startTimeline(DEffectNode*) {
    logInfo("Battle Total: {}", TextureCache::shared()->summary());
    playNextDialog();
}

// Plays one line for each call. When the list is used up it hides the dialogue and goes on with
// the actions, so the opening dialogue and one that a result starts in mid-battle both come back
// to the timeline here.
void Battle::playNextDialog() {
    if (!m_battleView) return;
    if (m_dialogs && m_dialogLine < m_dialogs->count()) {
        m_battleView->playDialog(static_cast<battle::BattleDialogInfo*>(m_dialogs->objectAtIndex(m_dialogLine++)));
        return;
    }
    m_battleView->hideDialog();
    playNextAction();
}

void Battle::playNextAction(float delay) {
    runAction(callAfter(std::max(delay, 0.f), {this, [this](Node*) { playNextAction(); }}), kTimelineTag);
}

void Battle::playNextAction() {
    // Whoever calls this takes over the timeline: a step still waiting is dropped, so that one
    // action cannot be started twice.
    stopActionByTag(kTimelineTag);
    if (!m_battleView) return;
    if (m_nextAction >= m_battle->actions.size()) {
        // No action is left, but pictures may still be running, so the battle ends here only if
        // m_showing is already 0.
        m_actionsPlayed = true;
        return endWhenShown();
    }
    TextureCache::shared()->removeUnusedTextures();
    models()->getSoundModel()->setOneDeathSound(true);
    // The index moves on before the action plays, so that playAttack finds the following action at
    // m_nextAction.
    playAction(m_battle->actions.at(m_nextAction++));
}

// Keeps the battle from ending before the given time. The timer carries no tag, so the next action
// can start without cutting it off; overlapping shows simply add to the count.
void Battle::showsUntil(float end) {
    ++m_showing;
    runAction(callAfter(std::max(end, 0.f), {this, [this](Node*) {
                                                 --m_showing;
                                                 endWhenShown();
                                             }}));
}

// The end effect comes once the last action and all that the actions show have ended, covers included.
void Battle::endWhenShown() {
    // This is asked both when the actions run out and when a show ends, and whichever comes last
    // passes. With two shows still running after the last action, the second one to finish ends
    // the battle.
    if (!m_actionsPlayed || m_showing > 0) return;
    m_playedOut = true;
    endBattle();
}

void Battle::playAction(battle::Action* action) {
    switch (action->type) {
    case battle::kActionAttack: return playAttack(action);
    case battle::kActionSkill: return playSkill(static_cast<battle::ActionSkill*>(action));
    case battle::kActionBuff: return playBuff(static_cast<battle::ActionBuff*>(action));
    // An action of another type is passed over, so that the timeline does not stop at it.
    default: return playNextAction();
    }
}

// The result is null for a unit without a view and once the stage is gone; callers then skip what
// they would have shown.
UnitView* Battle::viewOf(unsigned unitId) const { return m_battleView ? m_battleView->getUnit(unitId) : nullptr; }

// These are the cases that skipBattle answers with a message. A new kind that forbids skipping has
// to go into both switches, as the default in each allows it.
bool Battle::canSkipBattle() const {
    switch (m_skipType) {
    case battle::kSkipPve:
    case battle::kSkipTower:
    case battle::kSkipPvp:
    case battle::kSkipFriendsFirst:
    case battle::kSkipOther:
    case battle::kSkipNeedVip:
    case battle::kSkipHeroFirst: return false;
    default: return true;
    }
}

void Battle::skipBattle() {
    switch (m_skipType) {
    case battle::kSkipPve:
    case battle::kSkipFriendsFirst:
    case battle::kSkipHeroFirst: return BaseTips::sharedTips()->alert(localText("pveSkipBattle"));
    case battle::kSkipTower: return BaseTips::sharedTips()->alert(localText("towerSkipBattle"));
    case battle::kSkipPvp: return BaseTips::sharedTips()->alert(localText("pvpSkipBattle"));
    case battle::kSkipOther: return BaseTips::sharedTips()->alert(localText("otherSkipBattle"));
    case battle::kSkipNeedVip:
        return BaseTips::sharedTips()->alert(localText("SkipBattleNeedVip%d", configUInt("SKIP_BATTLE_MIN_VIP")));
    default: return endBattle();
    }
}

void Battle::endBattle() {
    if (!m_battleView) return;
    // From here on a skip is no longer refused.
    m_skipType = battle::kSkipAllowed;
    // This drops the pending action and the timers of showsUntil, so neither can go on behind the
    // end effect. The count in m_showing is left as it stands, and startBattle sets it back to 0.
    stopAllActions();
    m_battleView->hideDialog();
    // A battle cut short still ends as its record does.
    if (!m_playedOut) m_battleView->reset();
    // Without a result to show, the end effect is left out and the settlement follows at once.
    if (!m_battleModel->getIsShowResult()) return leaveStage(nullptr);
    DEffectNode* effect = nullptr;
    if (m_battle->winner == battle::kForcePlayer) {
        effect = Win::create(m_battle->grade);
    } else {
        effect = Lose::create();
    }
    if (!effect) return leaveStage(nullptr);
    effect->setCallBack({this, &Battle::leaveStage});
    m_battleView->playEffect(effect);
}

void Battle::leaveStage(DEffectNode*) {
    Scheduler::main()->setTimeScale(1);
    SoundManager::sharedSoundManager()->playMainUISound();
    unscheduleAll();
    stopAllActions();
    // With the view gone, viewOf gives null, and playNextDialog, playNextAction and endBattle
    // return at once should a late call reach them.
    m_battleView.reset();
    removeAllChildren();
    showSettlement();
}

void Battle::showSettlement() {
    // The cache is cleared after leaveStage has removed the stage, so the nodes that used its
    // pictures are already gone.
    resources()->clearCache();
    settlement::SettlementInfo* info = m_battleModel->getSettlementInfo();
    m_settlement = info ? SettlementView::create(this, info) : nullptr;
    // Without settlement data there is no screen to wait on, so the battle is left straight away.
    if (!m_settlement) return quitBattle();
    addChild(m_settlement);
}

void Battle::quitBattle() {
    m_settlement.reset();
    resources()->clearCache();
    globalEvents()->postNotification(kEndBattle);
}

// A replay opens with the stage's dialogue again, whatever the last run ended on.
void Battle::replayBattle() {
    removeAllChildren();
    m_settlement.reset();
    m_dialogs = m_battleModel->getBattleDialog();
    m_loadingLayer = LoadingLayer::create(m_battleModel->getBattleType());
    addChild(m_loadingLayer);
    // The armatures are loaded again, but initBattleResource is not repeated, because the members
    // still hold the font and the cover background.
    loadBattleResource();
}

void Battle::keyBackClicked() {
    if (models()->getTutorialModel()->getIsRunning()) return SystemUtil::quitGame();
    // During the fight the back key does nothing; it works once the settlement is up.
    if (!m_settlement) return;
    // Closing leaves the battle, which the game scene then lets go of.
    RefPtr<Battle> self = this;
    // quitBattle resets m_settlement, so a second reference keeps the screen alive until closeView
    // has returned.
    RefPtr<SettlementView> screen = m_settlement;
    screen->closeView();
}

// Plain attacks

void Battle::playAttack(battle::Action* action) {
    battle::BattleUnit* actor = m_battle->getUnit(action->actor);
    warrior::WarriorBaseInfo* base = actor ? m_warriorModel->getWarriorBaseByWID(actor->sid) : nullptr;
    UnitView* actorView = viewOf(action->actor);
    if (!base || !actorView) return playNextAction();
    actorView->playAction(UnitView::ATTACK, 0, true);
    // `end` is when the next action may start and `shown` is when the last picture of this one is
    // over; the two part where actions overlap.
    float t = base->getUnitAttackDmgDelay(), end = t, shown = t;
    battle::Action* next = m_nextAction < m_battle->actions.size() ? m_battle->actions.at(m_nextAction) : nullptr;
    bool waits = false;
    for (battle::Result* result : action->results) {
        if (auto* hit = dynamic_cast<battle::ResultDamage*>(result)) {
            float done = playResult(result, t);
            // If the unit that was hit acts next, its reaction must finish first; otherwise the
            // next action follows after a short step. For a hit at 0.5 whose reaction ends at 1.3,
            // the target's own action starts at 1.3 and another unit's at 0.9.
            end = next && next->actor != result->actor ? end + kTargetChange : done;
            shown = std::max(shown, done);
            if (UnitView* target = viewOf(result->actor)) shown = std::max(shown, target->playUnitEffect(hit, t));
        } else if (float done = playResult(result, t); done == kWaitsForDialog) {
            // A dialogue now owns the timeline, so no next action is scheduled below;
            // playNextDialog goes on after its last line.
            waits = true;
        } else {
            shown = std::max(shown, done);
        }
    }
    showsUntil(shown);
    if (!waits) playNextAction(end);
}

// Buffs

void Battle::playBuff(battle::ActionBuff* action) {
    UnitView* actor = viewOf(action->actor);
    if (buff::isStun(action->buff_id) || !actor) return playNextAction();
    float shown = actor->playBuffAction(action->buff_id, 0);
    // Without a result the next action starts at once, while showsUntil still waits for the buff's
    // own animation.
    float end = action->results.empty() ? 0 : playResult(action->results.at(0), kBuffResult);
    if (end == kWaitsForDialog) return showsUntil(shown);
    showsUntil(std::max(shown, end));
    playNextAction(end);
}

// Skills

void Battle::playSkill(battle::ActionSkill* action) {
    battle::Skill* presentation = m_battleModel->getSkill(action->skill_id);
    UnitView* actor = viewOf(action->actor);
    if (!presentation || !actor) return playNextAction();
    battle::BattleUnit* actorUnit = actor->getUnitInfo();
    skill::Skill* config = models()->getSkillModel()->getSkill(action->skill_id);

    // `end` chains the next action; `covered` is when the cover has gone, which the battle's end waits for.
    float t = 0, end = 0, covered = 0;
    if (presentation->screen_cover) {
        actor->playAction(UnitView::CONJURE_BEGIN, 0);
        // A gundam, and a skill above grade 2 or with coactors, gets a cover on the battle view,
        // and the skill starts when it ends. Other skills get a cover on the unit itself and start
        // at the fixed 1.6, even if that cover lasts longer.
        if (actorUnit->type == battle::kUnitGundam) {
            t = covered = m_battleView->playSkillCoverGundam(action, kCoverStart);
        } else if (presentation->skill_info->grade > 2 || !action->coactors.empty()) {
            t = covered = m_battleView->playSkillCover(action, kCoverStart);
            for (std::size_t i = 0; i < action->coactors.size(); ++i) {
                if (UnitView* coactor = viewOf(action->coactors[i])) {
                    // The coactors join one after another, the first at 0.5 and the second at 1.0.
                    coactor->playAction(UnitView::CONJURE_BEGIN, 0.5f * static_cast<float>(i + 1));
                }
            }
        } else {
            covered = actor->playSkillCover(action, kCoverStart);
            t = kOwnCoverEnd;
        }
        end = kCoverStart;
    } else if (presentation->action) {
        t = end = kCoverStart;
    }
    if (presentation->action) end = std::max(end, actor->playAction(UnitView::SKILL, t));
    // A negative delay means that the part is not played. The delays add up: from t = 1.6, a
    // skill_delay of 0.2 puts the skill at 1.8 and an effect_delay of 0.3 puts its effect at 2.1,
    // which is also where the results begin.
    if (presentation->skill_delay >= 0) {
        t += presentation->skill_delay;
        end = std::max(end, m_battleView->playSkill(action, t));
    }
    if (presentation->effect_delay >= 0) {
        t += presentation->effect_delay;
        end = std::max(end, m_battleView->playSkillEffect(action, t));
    }

    // One target after the other, each unit_delay after the one before.
    auto walk = [&](float start, auto visit) {
        float at = start;
        int current = -1;
        for (battle::Result* result : action->results) {
            // With a start of 2.1 and a unit_delay of 0.2, results for units 3, 3 and 5 come at
            // 2.1, 2.1 and 2.3. With enable_self_delay each result waits, the first one too: 2.3,
            // 2.5 and 2.7.
            if (presentation->enable_self_delay || (current >= 0 && result->actor != current)) {
                at += presentation->unit_delay;
            }
            current = result->actor;
            visit(result, at);
        }
    };
    if (presentation->unit_effect_delay >= 0) {
        // The extra delay applies to this walk alone; t stays as it is for the results below.
        walk(t + presentation->unit_effect_delay, [&](battle::Result* result, float at) {
            // Type 0 shows the effect on damage only, type 1 on heals only, and other types on
            // each result.
            bool hits = presentation->skill_type == 0   ? result->type == battle::kResultDamage
                        : presentation->skill_type == 1 ? result->type == battle::kResultHeal
                                                        : true;
            UnitView* target = viewOf(result->actor);
            if (hits && target) end = std::max(end, target->playUnitEffect(presentation, at));
        });
    }
    bool waits = false;
    walk(t, [&](battle::Result* result, float at) {
        float done = playSkillResult(presentation, result, at);
        // The marker must not reach `end`, or the reset and the end of the battle would wait for
        // that huge time.
        if (done == kWaitsForDialog) {
            waits = true;
        } else {
            end = std::max(end, done);
        }
    });

    if (presentation->visible && !presentation->disable_sound && actorUnit->type != battle::kUnitGundam) {
        SoundModel* sounds = models()->getSoundModel();
        config && config->isSpecial() ? sounds->playSpecialSkillSound(actorUnit->sid)
                                      : sounds->playSkillKillSound(actorUnit->sid);
    }
    if (presentation->action || presentation->screen_cover) resetSkillAction(action, end);
    showsUntil(std::max(end, covered));
    // A negative action_delay lets the next action overlap this one: an end of 2.5 with -0.5
    // starts it at 2.0. The clamp keeps the start from falling before now.
    if (!waits) playNextAction(std::max(0.f, end + presentation->action_delay));
}

void Battle::resetSkillAction(battle::ActionSkill* action, float t) {
    // The lambda runs later, so it holds its own reference to the action.
    RefPtr<battle::ActionSkill> held = action;
    runAction(
        callAfter(t, {this, [this, held](Node*) {
                          battle::Skill* presentation = m_battleModel->getSkill(held->skill_id);
                          if (UnitView* actor = viewOf(held->actor)) {
                              // A stunned actor goes back to its stun pose unless the skill is one
                              // that can end the stun; coactors have no such exception.
                              bool staysStunned = actor->isVertigo() && presentation && !presentation->can_stop_vertigo;
                              actor->playAction(staysStunned ? UnitView::VERTIGO : UnitView::STAND, 0);
                          }
                          for (unsigned id : held->coactors) {
                              if (UnitView* coactor = viewOf(id)) {
                                  coactor->playAction(coactor->isVertigo() ? UnitView::VERTIGO : UnitView::STAND, 0);
                              }
                          }
                          if (!presentation) return;
                          auto use = m_skillUses.find(presentation->sid);
                          // One use is taken out for each run. A skill recorded three times keeps
                          // its texture until the third run is over, and then no use is left and
                          // the texture goes.
                          if (use != m_skillUses.end()) m_skillUses.erase(use);
                          if (!m_skillUses.contains(presentation->sid)) {
                              sp::ArmatureDataManager::sharedArmatureDataManager()->removeTextureCache(
                                  skillSkeleton(presentation));
                          }
                      }}));
}

// Results

float Battle::playResult(battle::Result* result, float t) {
    UnitView* target = viewOf(result->actor);
    switch (result->type) {
    case battle::kResultDamage: return playDamage(static_cast<battle::ResultDamage*>(result), t);
    case battle::kResultAddBuff:
        return target ? target->playAddBuff(static_cast<battle::ResultBuff*>(result)->buff_id, t) : t;
    case battle::kResultRemoveBuff:
        return target ? target->playRemoveBuff(static_cast<battle::ResultBuff*>(result)->buff_id, t) : t;
    case battle::kResultHeal: return playHeal(static_cast<battle::ResultHeal*>(result), t);
    case battle::kResultShow: return target ? target->playShow(t) : t;
    case battle::kResultHide: return target ? target->playHide(t) : t;
    case battle::kResultDialog: return playDialog(static_cast<battle::ResultDialog*>(result), t);
    default: return 0;
    }
}

float Battle::playSkillResult(battle::Skill* presentation, battle::Result* result, float t) {
    // Showing, hiding and dialogue wait until the skill's hits have all landed.
    float afterHits = t + presentation->getTotalDmgDelay();
    switch (result->type) {
    case battle::kResultDamage: {
        auto* hit = static_cast<battle::ResultDamage*>(result);
        // One damage result is shown as several hits. With dmg_delay values of 0.2 and 0.3 and t =
        // 2.0, the parts land at 2.2 and 2.5, because each delay counts from the hit before. There
        // must be a dmg_delay entry for each part.
        std::vector<unsigned> parts = battle::splitDamage(hit->damage, *presentation);
        float end = t, at = t;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            at += presentation->dmg_delay.at(i)->delay;
            auto* part = static_cast<battle::ResultDamage*>(battle::Result::create(battle::kResultDamage));
            part->actor = hit->actor;
            part->action = hit->action;
            part->damage = parts[i];
            part->is_critical = hit->is_critical;
            part->is_dodge = hit->is_dodge;
            part->is_block = hit->is_block;
            end = std::max(end, playDamage(part, at));
        }
        return end;
    }
    case battle::kResultAddBuff:
    case battle::kResultRemoveBuff: return playResult(result, t + presentation->buff_delay);
    case battle::kResultHeal: {
        float first = presentation->dmg_delay.empty() ? 0 : presentation->dmg_delay.at(0)->delay;
        // The heal appears with the first hit, but t is returned, so a heal does not hold up the
        // next action.
        playHeal(static_cast<battle::ResultHeal*>(result), t + first);
        return t;
    }
    case battle::kResultShow:
    case battle::kResultHide:
    case battle::kResultDialog: return playResult(result, afterHits);
    default: return 0;
    }
}

float Battle::playDamage(battle::ResultDamage* result, float t) {
    UnitView* target = viewOf(result->actor);
    if (!target) return t;
    // The wider signed type lets the result fall below zero: 100 hp less 150 damage is -50, which
    // counts as death.
    long long hp = static_cast<long long>(target->getHp()) - result->damage;
    target->setHp(hp, t);
    const char* reaction = result->is_block   ? UnitView::PARRY
                           : result->is_dodge ? UnitView::DODGE
                                              : UnitView::HARD_STRAIGHT;
    // Death takes the place of the other reactions, even for a hit marked as blocked or dodged.
    if (hp <= 0) reaction = UnitView::DEATH;
    target->playNum(result, t);
    float end = target->playAction(reaction, t, true);
    if (hp <= 0) target->setDead();
    return end;
}

float Battle::playHeal(battle::ResultHeal* result, float t) {
    UnitView* target = viewOf(result->actor);
    if (!target) return t;
    target->setHp(static_cast<long long>(target->getHp()) + result->heal, t);
    target->playNum(result, t);
    return t;
}

float Battle::playDialog(battle::ResultDialog* result, float t) {
    // The dialogue of the result replaces the current list at once, but its first line plays at t.
    // An empty one returns t, and the timeline goes on as usual.
    m_dialogs = m_battleModel->getUnitDialog(result->dialog_id);
    m_dialogLine = 0;
    if (!m_dialogs || m_dialogs->count() == 0) return t;
    runAction(callAfter(t, {this, [this](Node*) { playNextDialog(); }}));
    return kWaitsForDialog;
}
