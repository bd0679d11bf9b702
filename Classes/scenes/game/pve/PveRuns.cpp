/*
 * Runs the explore, battle and sweep actions of the campaign screen. Each action sends a request,
 * and its handler reads the result from the settlement model rather than from the reply, which
 * just tells success. An explore ends in a battle or in its awards; a sweep shows its awards and a
 * summary popup. Both award paths meet in showResultEnd, which posts the drops and brings the
 * popups back.
 */
#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "engine/base/EventCenter.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/battle/BattleEvents.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropEvents.h"
#include "model/mall/MallModel.h"
#include "model/pve/PveModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/ExploreEffects.h"
#include "scenes/game/pve/Pve.h"
#include "scenes/game/pve/RushSettle.h"
#include "utils/Lang.h"
#include "utils/SoundEvents.h"

using namespace pve;
using settlement::SettlementInfoPve;

namespace {

// Skip types of "start battle": a stage with stars may be skipped.
constexpr int kSkippable = 0, kFirstWin = 1;
// The cool-down is not worth clearing in its last seconds.
constexpr int kLeastRushCD = 2;

// The latest campaign result, or null when there is none; callers that can run without a result
// test it first.
SettlementInfoPve* lastRun() { return models()->getSettlementModel()->getSettlementInfoPve(); }

void playSfx(const char* name) {
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create(name));
}

// A reply may come after the player has left the screen, so success alone is not enough to start
// effects or popups on it.
bool answered(JsonView reply, const engine::Node* screen) { return succeeded(reply) && screen->isRunning(); }

}  // namespace

void Pve::startExploreRequest(unsigned mapId) {
    // The shown map and chapter are noted before the request, since the player may move to another
    // by the time the run ends.
    m_exploreMapId = unsigned(m_pveModel->getLastShowMapID());
    m_exploreChapterId = unsigned(m_pveModel->getLastShowChapterID());
    httpClient()->enterMap(mapId, {this, &Pve::startExploreHandler});
}

void Pve::startExploreHandler(JsonView args, JsonView reply) {
    if (!answered(reply, this) || !lastRun()) return;
    // The stage comes from the arguments of the request, so it is the one explored even if another
    // is on show by now.
    if (lastRun()->battle) return displayExploreBattle(m_pveModel->getMapInfo(args["mid"].asUInt()));
    displayExploreResult();
}

// An effect that cannot be played is passed over, so that the awards still come.
void Pve::displayExploreResult() {
    const bool wonders = !lastRun()->wonders.empty();
    if (auto* effect = ExploreResultEffect::create(lastRun())) {
        // The end must come once. With wonders, playWonders gets the callback and the effect gets
        // none; without them the effect carries it, or showResultEnd is called directly when there
        // is no effect.
        if (!wonders) effect->setCallBack({this, &Pve::showResultEnd});
        game()->playEffect(effect, true);
    } else if (!wonders) {
        showResultEnd();
    }
    playSfx("pve_walk");
    displayWonders();
}

void Pve::displayWonders() {
    if (lastRun()->wonders.empty()) return;
    // Popups stay hidden while the wonders play; showResultEnd, given as their callback, shows
    // them again.
    game()->setPopupVisible(false);
    playWonders(lastRun()->wonders, {this, &Pve::showResultEnd});
}

void Pve::showResultEnd(DEffectNode*) {
    if (SettlementInfoPve* run = lastRun())
        globalEvents()->postNotification(kShowDrops, engine::Integer::create(run->uuid));
    game()->setPopupVisible(true);
}

void Pve::displayExploreBattle(MapInfo* stage) {
    if (!stage) return logWarning("a battle came for an unknown stage");
    playSfx("pve_fight");
    auto* effect = ExploreBattleEffect::create(stage);
    // Without an effect the battle starts at once, so a failed animation does not hold up the run.
    if (!effect) return exploreBattleEnd();
    effect->setCallBack({this, &Pve::exploreBattleEnd});
    game()->playEffect(effect, true);
}

// The flag comes first: without a battle scene the game returns to this screen at once.
void Pve::exploreBattleEnd(DEffectNode*) {
    m_battleReturn = true;
    // Without a result the type falls back to kFirstWin, so a battle is offered as skippable just
    // when the run says so.
    const int skip = lastRun() && lastRun()->getCanSkipBattle() ? kSkippable : kFirstWin;
    globalEvents()->postNotification(kStartBattle, engine::Integer::create(skip));
}

void Pve::playOnceMore(unsigned mapId) {
    // A privilege lets the player explore once more below the VIP level.
    if (!m_userModel->checkPrivilegeType(4) && !prompts::hasVipLevel(configUInt("PVE_EXPLORE_ONCE_MORE_VIPLEV")))
        return;
    // The gems are checked before the request, and the VIP rule before the gems, so a player who
    // fails the first check never reaches the second.
    if (!prompts::hasPoints(models()->getMallModel()->getProductPriceById(configUInt("PRODUCT_PVE_EXEC_TIMES"))))
        return;
    httpClient()->pve_onceMore(mapId, {this, &Pve::onceMore});
}

void Pve::onceMore(JsonView args, JsonView reply) {
    if (answered(reply, this)) showMapInfoView(args["mid"].asUInt());
}

void Pve::rushMap(unsigned mapId) {
    MapInfo* stage = m_pveModel->getMapInfo(mapId);
    if (!stage) return logWarning("the campaign has no stage {}", mapId);
    // The checks stop at the first that fails, so a player without power hears of that even when
    // the day's tries are used up too. With 3 tries of 3 used, no request is sent.
    if (player()->getPower() == 0) return showPowerNotEnough();
    if (stage->todayTimes >= stage->maxTimes) return tips()->warning(localText("NotEnoughTimes"));
    httpClient()->pve_rush(mapId, {this, &Pve::rushMapEnd});
}

void Pve::rushMapEnd(JsonView, JsonView reply) {
    if (!answered(reply, this) || !lastRun()) return;
    // The awards are set going before the popup is made, so they still come if RushSettle cannot
    // be created.
    displayRushResult();
    // The popup is made at the first sweep and kept for later ones, which just give it new info.
    if (!m_rushSettle && (m_rushSettle = RushSettle::create())) m_rushSettle->setPopupDelegate(this);
    if (!m_rushSettle) return;
    m_rushSettle->setInfo(lastRun());
    game()->openPopup(m_rushSettle);
}

void Pve::displayRushResult() {
    // Scheduled instead of called, so that rushMapEnd can go on to open the summary first. With
    // wonders the end comes from displayWonders instead, whose own check for none keeps the two
    // ways apart.
    if (lastRun()->wonders.empty()) scheduleOnceOnServer({this, &Pve::showRushResultEnd}, 0);
    displayWonders();
}

void Pve::showRushResultEnd(float) { showResultEnd(); }

void Pve::clearRushCD() {
    DMessageBox::showMessageBox(localText("ClearRushCDNeed%d", player()->getRushCDCost()), {this, &Pve::confirmDoRush});
}

void Pve::confirmDoRush(MessageType answer, DMessageBox*) {
    if (answer == kMessageTypeCancel) return;
    // The cool-down runs on while the box is open, so it is read again at the answer: with 2 left
    // the request is sent, with 1 it is not.
    if (player()->getRushCD() >= kLeastRushCD) httpClient()->pve_rush_clearcd();
}
