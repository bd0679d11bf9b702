/*
 * Turns global events into popups, message boxes, navigation and requests while the game runs.
 * Handlers are tied to their events in one place, together with the rows that features register,
 * and all are cut off in one call. Most handlers finish at once, but some leave state for a later
 * event: m_dropsHaveEquip lasts from showing drops to closing a popup, m_payWaits from the start
 * of a payment to its end, and m_commentingApp from leaving to rate the app to the return.
 */
#include "scenes/game/GameEvents.h"
#include "app/GameApp.h"
#include "app/ShareManager.h"
#include "components/BaseTips.h"
#include "components/BusyLayer.h"
#include "components/DMessageBox.h"
#include "components/DPopupLayer.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/RequestEvents.h"
#include "model/activity/ActivityEvents.h"
#include "model/activity/ActivityModel.h"
#include "model/battle/BattleEvents.h"
#include "model/chat/ChatEvents.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/drop/DropEvents.h"
#include "model/drop/DropModel.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/mall/MallModel.h"
#include "model/navigation/NavigationEvents.h"
#include "model/platform/PlatformEvents.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "model/share/ShareEvents.h"
#include "model/share/ShareModel.h"
#include "model/tutorials/TutorialEvents.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "model/version/VersionEvents.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/RefusedTap.h"
#include "scenes/game/account/Account.h"
#include "scenes/game/account/LowBalance.h"
#include "scenes/game/account/ShareAward.h"
#include "scenes/game/chat/ChatButton.h"
#include "scenes/game/common/AwardViewFactory.h"
#include "utils/Lang.h"

using engine::Integer;
using engine::String;

namespace {

// The alert type whose advice is shown as a passing tip. With any other type notEnoughItems asks a
// question that leads to the mall.
constexpr int kAlertAsTip = 1;

}  // namespace

void Game::addNotifyHandler() {
    // Every handler is observed on globalEvents(), the feature rows included, so the single
    // endObserving call in removeNotifyHandler covers them all. A handler added on another source
    // would need its own ending.
    const auto on = [this](std::string_view event, auto handler) { observe(globalEvents(), event, handler); };
    on(kEndBattle, &Game::endBattle);
    on(kStartBattle, &Game::startBattle);
    on(kShowDrops, &Game::showDropsHandler);
    on(kRemoveDrops, &Game::removeDropsHandler);
    on(kNotEnoughPoint, &Game::notEnoughPoint);
    on(kNotEnoughCoin, &Game::notEnoughCoin);
    on(kNotEnoughItems, &Game::notEnoughItems);
    on(kNotEnoughVipLevel, &Game::notEnoughVipLv);
    on(kShowRecharge, &Game::showRecharge);
    on(kShowVipView, &Game::showVipView);
    on(PlatformManager::kLoggedOut, &Game::userLogout);
    on(kPayStart, &Game::showRechargeLoading);
    on(kPayComplete, &Game::hideRechargeLoading);
    on(kUserNotLogin, &Game::forceLogout);
    on(kSystemMaintain, &Game::forceLogout);
    on(kRequestFailed, &Game::requestFailed);
    on(kActivityReset, &Game::activityReset);
    on(kShareMsg, &Game::shareMsg);
    on(kSharedMsgSuc, &Game::shareMsgSuc);
    on(kCheckResVersionComplete, &Game::doUpdateGame);
    on(kStrategyShow, &Game::strategyShowCallback);
    on(kStrategyHide, &Game::strategyHideCallback);
    on(kEquipNumLimit, &Game::showEquipLimit);
    on(kChatCheckNew, &Game::chatCheckNew);
    on(kTutorialLastEnforceStepIsComplete, &Game::finishLastEnforceTutorial);
    on(GameApp::kForegroundEvent, &Game::getCommentAppReward);
    // Those that the features answer.
    for (const auto& [event, handler] : GameEventRows::all()) {
        // The row's function pointer is copied into the lambda, so the handler does not rely on
        // the loop's references when the event comes later. Only the posted object is passed on,
        // null included.
        on(event, [handler = handler](engine::Object*, engine::Object* posted) { handler(posted); });
    }
}

void Game::removeNotifyHandler() { endObserving(globalEvents()); }

// Awards

void Game::showDropsHandler(Integer* uuid) {
    if (!uuid) return;
    DropModel* drops = models()->getDropModel();
    // Each showing of drops overwrites the flag, so it tells of the latest batch only.
    // onPopupClose reads it later, when the drops themselves may already have been removed.
    m_dropsHaveEquip = drops->hasDropType(uuid->getValue(), drop::kDropTypeEquip);
    engine::Array* awards = drops->getDropArray(uuid->getValue());
    if (!awards || awards->empty()) return;
    DPopup* popup = AwardViewFactory::create(awards);
    if (!popup) return;
    // Makes the closing of this popup reach onPopupClose, where the equipment limit is checked.
    // The prompt therefore follows the awards instead of covering them.
    popup->setPopupDelegate(this);
    openPopup(popup);
}

void Game::removeDropsHandler(Integer* uuid) {
    if (uuid) models()->getDropModel()->removeDrop(uuid->getValue());
}

void Game::onPopupClose(DPopup*) {
    // With EQUIP_MAX_NUM at 100, a player with 99 pieces sees no prompt and one with 100 does.
    // Below the limit the flag stays set, so a later close tests again. It is cleared before the
    // prompt opens, so one batch of drops prompts at most once from here.
    if (!m_dropsHaveEquip || unsigned(models()->getEquipModel()->getEquipCount()) < configUInt("EQUIP_MAX_NUM")) return;
    m_dropsHaveEquip = false;
    showEquipLimit();
}

void Game::showEquipLimit() { DMessageBox::confirm(localText("EquipNumLimit"), {this, &Game::confirmShowDecompose}); }

void Game::confirmShowDecompose() { NavigateTo(navigation::kNavEquip); }

// Shortages and recharging

namespace {

// Shared by both popups, as a LowBalanceFirst converts to a LowBalance.
void fill(LowBalance* popup, const std::string& text, const std::string& heading) {
    if (!popup) return;
    popup->setTips(text);
    if (!heading.empty()) popup->setHeading(heading);
}

}  // namespace

void Game::showLowBalance(const std::string& text, const std::string& heading) {
    LowBalance* popup = LowBalance::create();
    fill(popup, text, heading);
    openPopup(popup);
}

void Game::showLowBalanceFirst(const std::string& text, const std::string& heading) {
    LowBalanceFirst* popup = LowBalanceFirst::create();
    fill(popup, text, heading);
    openPopup(popup);
}

void Game::showShortage(const std::string& text, const std::string& heading) {
    // Gems and VIP levels go through this choice. Coins do not: there a player who has recharged
    // gets a tip only.
    player()->getCharged() ? showLowBalance(text, heading) : showLowBalanceFirst(text, heading);
}

void Game::notEnoughPoint() {
    checkRefusedTap("too few gems");
    showShortage(localText("PointNotEnoughGoMall"), localText("account.fewGems"));
}

// A posted text takes the place of the general one. A null text is allowed and falls back to
// "VIPLVlow".
void Game::notEnoughVipLv(String* text) {
    checkRefusedTap("too low a VIP level");
    showShortage(text ? text->getValue() : localText("VIPLVlow"), localText("account.lowVip"));
}

void Game::notEnoughCoin() {
    checkRefusedTap("too few coins");
    if (player()->getCharged()) return tips()->warning(localText("CoinNotEnoughGoMall"));
    showLowBalanceFirst(localText("CoinNotEnoughFirstCharge"), localText("account.fewCoins"));
}

void Game::notEnoughItems(Integer* itemId) {
    if (!itemId) return;
    checkRefusedTap(fmt::format("too few of item {}", itemId->getValue()));
    auto* advice = models()->getItemModel()->getUnenoughInfo(itemId->getValue());
    // Without advice there is nothing to show the player, so the shortage is only logged, with the
    // item's id for whoever has to add the text.
    if (!advice) return logError("there is no shortage text for item {}", itemId->getValue());
    if (advice->getAlertType() == kAlertAsTip) return tips()->warning(advice->getContent());
    // Stored before the question is asked, so that the mall model already holds the item's id when
    // callBackUnenough opens the mall.
    models()->getMallModel()->setUnenoughItemID(itemId->getValue());
    DMessageBox::confirm(advice->getContent(), {this, &Game::callBackUnenough});
}

void Game::callBackUnenough() {
    // The RefPtr holds the popup until closePopup has returned, even if closing makes the layer
    // drop it. Only the popup on m_popupLayer is closed; the recharge and activity layers are left
    // as they are.
    if (RefPtr<DPopup> popup = m_popupLayer->getPopingUp()) popup->closePopup();
    NavigateTo(navigation::kNavMall);
}

// Goes straight to the recharge layer instead of through openPopup. The level 0 is a filler, as
// Account reads the level for its VIP page only.
void Game::showRecharge() { m_rechargePopupLayer->openPopup(Account::create(kAccountTypeRecharge, 0)); }

// With a level the account popup opens on that VIP page, without one on its recharge page.
void Game::showVipView(Integer* level) {
    if (!level) return showRecharge();
    m_rechargePopupLayer->openPopup(Account::create(kAccountTypeVip, level->getValue()));
}

// Each payment started adds a wait of its own. Two starts and one completion leave one wait in the
// vector.
void Game::showRechargeLoading() { m_payWaits.push_back(std::make_unique<BusyWait>(httpClient()->getBusyLayer())); }

// A payment that an earlier game started ended with that game.
void Game::hideRechargeLoading() {
    // Calling pop_back on an empty vector is undefined behaviour, so a completion without a
    // counted start has to be passed over.
    if (!m_payWaits.empty()) m_payWaits.pop_back();
}

// The connection

void Game::forceLogout(String* message) {
    UserModel* user = models()->getUserModel();
    if (!user->getLogin()) return;
    // The login flag doubles as a latch. It is cleared before the message shows, so a second
    // event, such as maintenance right after a lost session, returns above and opens no second
    // box. A null message skips the box and logs out directly.
    user->setLogin(false);
    if (!message) return userLogout();
    DMessageBox::showMessageBox(message->getValue(), {this, &Game::forceLogoutCallBack});
}

void Game::requestFailed() {
    const auto onAnswer = [this](MessageType answer, DMessageBox*) {
        // Only the OK answer retries the request; every other answer logs out.
        answer == kMessageTypeOk ? httpClient()->retryFailedRequest() : userLogout();
    };
    DMessageBox::showMessageBox(localText("checkNetworkRetry"), {this, onAnswer});
}

// Other features

void Game::activityReset() {
    ActivityModel* activities = models()->getActivityModel();
    activities->setSynced(false);
    // On the lottery screen the data is fetched again at once. Elsewhere only the synced flag is
    // cleared.
    if (m_navigationType == navigation::kNavLottery) activities->syncFromServer();
}

void Game::chatCheckNew(Integer* count) {
    auto* button = dynamic_cast<ChatButton*>(m_chatLayer->getChildByTag(kChatButtonTag));
    // A count of 3 sets the mark and 0 clears it, while a null count leaves it as it is. The cast
    // gives null when the tagged child is no ChatButton, and the event is then ignored.
    if (button && count) button->setHaveNew(count->getValue() != 0);
}

// Sharing and rating

void Game::shareMsg(String* text) {
    ShareManager* sharing = ShareManager::sharedShareManager();
    if (text && sharing) sharing->share(text->getValue(), "");
}

void Game::shareMsgSuc() {
    // The reward is asked for only while the share model allows one. onActivityShare then shows
    // what came of it.
    if (models()->getShareModel()->isCanReward()) httpClient()->activityShare({this, &Game::onActivityShare});
}

void Game::onActivityShare(JsonView args, JsonView) {
    // The uuid comes from the first argument; the second is not used. Of several awards only the
    // first is shown, and a null or empty array opens nothing.
    engine::Array* awards = models()->getDropModel()->getDropArray(args["uuid"].asUInt());
    if (awards && !awards->empty())
        openPopup(AwardShareItemView::create(dynamic_cast<drop::Drop*>(awards->objectAtIndex(0))));
}

void Game::finishLastEnforceTutorial() {
    // Without a page to rate the app on, or while IN_APPROVAL is on, the player is not asked.
    if (models()->getPlatformModel()->getConfig()->getCommentAppURL().empty() || configBool("IN_APPROVAL")) return;
    DMessageBox::confirm(localText("CommentApp"), {this, &Game::confirmCommentApp});
}

void Game::confirmCommentApp() {
    PlatformManager::sharedPlatformManager()->commentApp();
    // Remembered until the next kForegroundEvent, which asks for the reward.
    m_commentingApp = true;
}

// The first return to the game after the player went to rate it.
void Game::getCommentAppReward() {
    // The exchange reads and clears the flag in one step, so one trip to the rating page sends one
    // request. Later returns to the foreground find it false.
    if (std::exchange(m_commentingApp, false)) httpClient()->getCommentAppReward();
}
