/*
 * Runs a two-page shop layer, with items bought for points on one page and achievements claimed on
 * the other. Both lists read the shared SoulRoadModel again whenever a row is filled, so the rows
 * follow the model and not a copy kept here. A tap in a row sends a request, and its reply marks
 * the entry as rewarded, redraws the buttons and announces the drops under the request's uuid.
 * Model notifications lead to updateView and updateItemView, which redraw a list only while its
 * page is visible; showPage brings a hidden page up to date when it is opened.
 */
#include "scenes/game/soulRoad/SoulHunterStore.h"

#include "components/BaseTips.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/drop/DropEvents.h"
#include "model/soulroad/SoulRoadEvents.h"
#include "model/soulroad/SoulRoadModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/pvp/PvpAwardLook.h"
#include "scenes/game/soulHunter/SoulHunter.h"
#include "utils/Counts.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace soulRoad;

namespace {

constexpr engine::Size kRowSize{640, 105};
constexpr unsigned kRefreshAbove = 97;
constexpr unsigned kTenThousand = 10000;
constexpr unsigned kClaimed = 999, kWinsOffset = 100;

// The uuid is taken from the request and not from the reply, so callers have to pass on the
// request they were handed.
void showDropsOf(JsonView request) {
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(request["uuid"].asInt()));
}

// Gives the sort key, lowest first: claimable entries, then type 1 goals, then the other goals,
// then claimed ones. A type 1 goal of 30 gives 30, while another type's goal of 20 gives 20 + 100
// = 120. The groups stay apart only while type 1 goals are at most 100 and the others stay below
// 899. The claimed test comes first, because a claimed entry might still pass canReward.
unsigned orderOf(const SoulRoadReward* achievement) {
    if (achievement->getIsRewarded()) return kClaimed;
    if (achievement->canReward()) return 0;
    return achievement->getNum() + (achievement->getType() != 1 ? kWinsOffset : 0);
}

}  // namespace

void SoulHunterAwardCell::bind(LayoutBinder& layout) {
    layout.member("m_pGradeBg", m_pGradeBg);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pExchange", m_pExchange);
    layout.member("m_pExchanged", m_pExchanged);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSoulMark", m_pSoulMark);
    layout.member("m_pExchangedBtn", m_pExchangedBtn);
}

void SoulHunterAwardCell::showAward(unsigned type, unsigned id, unsigned count) {
    showPvpAward({m_pContainer, m_pGradeBg, m_pName, nullptr, nullptr, m_pSoulMark}, type, id, count);
}

void SoulHunterAwardCell::viewAward(unsigned type, unsigned id) {
    // The owner is held weakly and may be gone by the time of the tap.
    if (m_owner) m_owner->showAward(type, id);
}

void SoulHunterStoreCell::bind(LayoutBinder& layout) {
    // Binds the shared award members; without this call the labels and button used below would
    // stay unbound.
    SoulHunterAwardCell::bind(layout);
    layout.member("m_pPrices", m_pPrices);
    layout.menu("rewardCallBack", &SoulHunterStoreCell::rewardCallBack);
    layout.menu("viewCallBack", &SoulHunterStoreCell::viewCallBack);
}

// The same item may come back at another place of a new offer, or sold out: both are drawn anew.
void SoulHunterStoreCell::setData(SoulRoadPointReward* item, unsigned position) {
    m_position = position;
    // The texts and the award depend on the item alone, so they are skipped when the same item
    // returns.
    if (item != m_item) {
        m_item = item;
        updateView();
    }
    updataButtonView();
}

void SoulHunterStoreCell::updateView() {
    if (!m_item) return;
    m_pNum->setString(localText("%dGetNum", m_item->getItemNum()));
    m_pPrices->setString(fmt::format("{}", m_item->getNeedPoint()));
    showAward(m_item->getItemType(), m_item->getItemId(), m_item->getItemNum());
}

void SoulHunterStoreCell::updataButtonView() {
    // With no item the row counts as not bought, and the callbacks then return without doing
    // anything.
    const bool bought = m_item && m_item->getIsRewarded();
    m_pExchanged->setVisible(bought);
    m_pExchange->setVisible(!bought);
    m_pExchangedBtn->setEnabled(!bought);
    // Too few points: the tap says so.
    m_pExchangedBtn->setReady(m_item && models()->getSoulRoadModel()->getScore() >= m_item->getNeedPoint());
}

void SoulHunterStoreCell::rewardCallBack() {
    if (!m_item) return;
    // A score equal to the price is enough: 50 points buy an item that costs 50.
    if (models()->getSoulRoadModel()->getScore() < m_item->getNeedPoint())
        return BaseTips::sharedTips()->warning(localText("WeeklyPointUnenough"));
    httpClient()->SoulRoadExchange(m_position, {this, &SoulHunterStoreCell::onSoulRoadExchange});
}

void SoulHunterStoreCell::onSoulRoadExchange(JsonView request, JsonView reply) {
    if (!succeeded(reply) || !m_item) return;
    // The item is marked and the model takes the reply before the redraw, because updataButtonView
    // reads both the item's flag and the model's score.
    m_item->setIsRewarded(true);
    models()->getSoulRoadModel()->onExchange(reply["data"]["soul_road"].value());
    updataButtonView();
    showDropsOf(request);
}

void SoulHunterStoreCell::viewCallBack() {
    if (m_item) viewAward(m_item->getItemType(), m_item->getItemId());
}

void SoulHunterStoreCell1::bind(LayoutBinder& layout) {
    SoulHunterAwardCell::bind(layout);
    layout.member("m_pNeedTTF", m_pNeedTTF);
    layout.menu("rewardCallBack", &SoulHunterStoreCell1::rewardCallBack);
    layout.menu("viewCallBack", &SoulHunterStoreCell1::viewCallBack);
}

void SoulHunterStoreCell1::setData(SoulRoadReward* achievement) {
    if (achievement != m_achievement) {
        // Stored before the null check, so a row given null also drops its former achievement and
        // its buttons do nothing.
        m_achievement = achievement;
        if (!achievement) return;
        const unsigned count = achievement->getItemNum();
        // Exactly 10000 is still written in full. Above that the division drops the remainder, so
        // 25000 shows as x2 followed by the word for ten thousand.
        m_pNum->setString(count <= kTenThousand ? localText("%dGetNum", count)
                                                : fmt::format("x{}{}", count / kTenThousand, localText("TenThousand")));
        showAward(achievement->getItemType(), achievement->getItemId(), count);
    }
    updataButtonView();
}

void SoulHunterStoreCell1::updataButtonView() {
    if (!m_achievement) return;
    const unsigned need = m_achievement->getNum();
    m_pNeedTTF->setString(m_achievement->getType() == 1 ? localText("soullv%dneed", need)
                                                        : localText("soulmaxwin%dneed", need));
    const bool claimed = m_achievement->getIsRewarded();
    // Claiming is blocked here when the goal is not reached; rewardCallBack itself tests only for
    // an earlier claim.
    m_pExchangedBtn->setEnabled(m_achievement->canReward() && !claimed);
    m_pExchanged->setVisible(claimed);
    m_pExchange->setVisible(!claimed);
}

void SoulHunterStoreCell1::rewardCallBack() {
    if (!m_achievement || m_achievement->getIsRewarded()) return;
    httpClient()->SoulRoadAchieveReward(m_achievement->getId(), {this, &SoulHunterStoreCell1::onSoulRoadAchieveReward});
}

void SoulHunterStoreCell1::onSoulRoadAchieveReward(JsonView request, JsonView reply) {
    if (!succeeded(reply) || !m_achievement) return;
    showDropsOf(request);
    m_achievement->setIsRewarded(true);
    updataButtonView();
}

void SoulHunterStoreCell1::viewCallBack() {
    if (m_achievement) viewAward(m_achievement->getItemType(), m_achievement->getItemId());
}

bool SoulHunterStore::init(SoulHunter* owner) {
    m_owner = owner;
    m_model = models()->getSoulRoadModel();
    if (!DLayer::init() || !addLayout("ui/ccb/soulHunter/soulHunterStore")) return false;
    // The containers are bound by addLayout, so the lists can only be built after it.
    m_items = ListView<SoulHunterStoreCell>::addTo(m_pContainer, kRowSize, "ui/ccb/soulHunter/soulHunterStoreCell1",
                                                   {this, &SoulHunterStore::fillItem});
    m_achievements = ListView<SoulHunterStoreCell1>::addTo(
        m_pContainer1, kRowSize, "ui/ccb/soulHunter/soulHunterStoreCell2", {this, &SoulHunterStore::fillAchievement});
    // Needs both lists to exist, since it sets the count of the one it shows.
    showPage(true);
    return true;
}

void SoulHunterStore::bind(LayoutBinder& layout) {
    layout.member("m_pNode1", m_pNode1);
    layout.member("m_pNode2", m_pNode2);
    layout.member("m_pLv", m_pLv);
    layout.member("m_pExp", m_pExp);
    layout.member("m_pWin", m_pWin);
    layout.member("m_pMaxWin", m_pMaxWin);
    layout.member("m_pGetExp", m_pGetExp);
    layout.member("m_pRemainTime", m_pRemainTime);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pContainer1", m_pContainer1);
    layout.member("m_pBtn1", m_pBtn1);
    layout.member("m_pBtn2", m_pBtn2);
    layout.menu("rewardCallBack", {this, [this] { showPage(false); }});
    layout.menu("storeCallBack", {this, [this] { showPage(true); }});
    layout.menu("closeCallBack", &SoulHunterStore::closeCallBack);
    layout.menu("refreshCallBack", &SoulHunterStore::refreshCallBack);
}

void SoulHunterStore::onEnter() {
    DLayer::onEnter();
    observe(m_model, kSoulRoadDataRefresh, &SoulHunterStore::updateView, Refresh::now);
    observe(m_model, kSoulRoadMallDataRefresh, &SoulHunterStore::updateItemView, Refresh::now);
    m_model->getSoulRoadData();
    scheduleOnServer({this, &SoulHunterStore::updataTime}, 1);
    const ArrayOf<SoulRoadReward> achievements(m_model->getAchievements());
    // Runs on entering, so an achievement claimed while the layer is open keeps its place until
    // the next entry.
    achievements.sort([](const SoulRoadReward* a, const SoulRoadReward* b) { return orderOf(a) < orderOf(b); });
    m_items->setCount(ArrayOf<SoulRoadPointReward>(m_model->getStoreItems()).size());
    m_achievements->setCount(achievements.size());
    updataTime(0);
}

void SoulHunterStore::updateView() {
    m_pLv->setString(fmt::format("{}", m_model->getLv()));
    m_pExp->setString(fmt::format("{}", m_model->getNeedExp()));
    m_pWin->setString(fmt::format("{}", m_model->getCws()));
    m_pMaxWin->setString(fmt::format("{}", m_model->getWs()));
    m_pGetExp->setString(fmt::format("{}", m_model->getScore()));
    updateItemView();
    // The number of achievements is left as it is; the reload redraws the rows so that their claim
    // buttons follow the new level and wins.
    if (m_pNode1->isVisible()) m_achievements->reloadData();
}

void SoulHunterStore::updateItemView() {
    // A hidden store is skipped, which is harmless because showPage calls this again once the page
    // is visible.
    if (m_pNode2->isVisible()) m_items->setCount(ArrayOf<SoulRoadPointReward>(m_model->getStoreItems()).size());
}

void SoulHunterStore::updataTime(float) {
    m_pRemainTime->setString(TimeUtil::getSeconds2String(remaining(m_model->getMrt(), serverTime())));
    m_model->getSoulRoadData();
}

void SoulHunterStore::showPage(bool store) {
    // Visibility has to change before updateItemView is called, as that method does nothing while
    // m_pNode2 is hidden.
    m_pNode2->setVisible(store);
    m_pNode1->setVisible(!store);
    m_pBtn1->setEnabled(!store);
    m_pBtn2->setEnabled(store);
    if (store) return updateItemView();
    m_achievements->setCount(ArrayOf<SoulRoadReward>(m_model->getAchievements()).size());
    // Sets a fixed starting offset, so an earlier scroll position is not kept when the page is
    // opened again.
    m_achievements->setContentOffset(m_achievements->minContainerOffset());
}

void SoulHunterStore::refreshCallBack() {
    // Asks for 97 + 1 = 98 points before any request is sent.
    if (!prompts::hasPoints(kRefreshAbove + 1)) return;
    httpClient()->SoulRoadMallRefesh();
}

void SoulHunterStore::closeCallBack() {
    // Removal may release the last reference to the layer, so this one keeps it alive until the
    // method returns.
    RefPtr<SoulHunterStore> hold(this);
    removeFromParent();
}

void SoulHunterStore::fillItem(SoulHunterStoreCell* cell, unsigned index) {
    cell->setOwner(m_owner);
    // Positions count from 1: the row at index 0 is sent to the server as position 1 when it is
    // bought.
    cell->setData(ArrayOf<SoulRoadPointReward>(m_model->getStoreItems()).at(index), index + 1);
}

void SoulHunterStore::fillAchievement(SoulHunterStoreCell1* cell, unsigned index) {
    cell->setOwner(m_owner);
    cell->setData(ArrayOf<SoulRoadReward>(m_model->getAchievements()).at(index));
}
