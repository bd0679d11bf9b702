/*
 * Implements the tower's popups: the end of a round, a reward, the points shop and the ranking.
 * Each page binds its widgets from a layout and closes through the delegate, which it holds
 * weakly. The shop and the ranking keep their rows in an array and let a list view ask for cells
 * through fillCell, so the array must be in place before the row count is set. Cells get the
 * delegate and their row on each fill, and answer taps from that stored row.
 */
#include "scenes/game/tower/TowerPopups.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/item/ItemInfo.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/tower/TowerEvents.h"
#include "model/tower/TowerModel.h"
#include "network/HttpClient.h"
#include "scenes/game/pvp/PvpAwardLook.h"
#include "utils/Lang.h"

using namespace tower;

namespace {

constexpr engine::Size kCellSize{618, 110};
// At 578 high with cells of 110, five whole ranking rows fit and part of a sixth shows.
constexpr engine::Size kRankSize{638, 578};

// The delegate is a weak reference, so it can be null by the time a button is tapped.
void closeBy(TowerDelegate* delegate) {
    if (delegate) delegate->ClosePopup();
}

}  // namespace

void TowerFailed::bind(LayoutBinder& layout) {
    layout.member("m_btnBack", m_btnBack);
    layout.member("m_CurCount", m_CurCount);
    layout.menu("onTouchBack", {this, [this] { closeBy(m_delegate); }});
}

void TowerFailed::onEnter() {
    // Cleared before the base class subscribes and draws, so the first draw already finds the
    // model out of battle.
    m_model->SetInBattle(false);
    TowerPage::onEnter();
}

void TowerFailed::UpdateInfo() { m_CurCount->setString(fmt::format("{}", climb()->mnum)); }

void TowerReward::bind(LayoutBinder& layout) {
    layout.member("m_WinAni", m_WinAni);
    layout.member("m_item1Icon", m_item1Icon);
    layout.member("m_item2Icon", m_item2Icon);
    layout.member("m_itemName1", m_itemName1);
    layout.member("m_itemName2", m_itemName2);
    layout.member("m_GetMoney", m_GetMoney);
    layout.member("m_btnBack", m_btnBack);
    layout.menu("onTouchBack", &TowerReward::onTouchBack);
}

void TowerReward::UpdateInfo() {
    m_item1Icon->removeAllChildren();
    m_item2Icon->removeAllChildren();
    m_itemName1->setString("");
    m_itemName2->setString("");
    m_GetMoney->setString("0");
}

void TowerReward::onTouchBack() {
    // The battle state ends before the popup closes, so whatever the closing triggers sees it
    // cleared.
    m_model->SetInBattle(false);
    closeBy(m_delegate);
}

void TowerInteralCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGradeBg", m_pGradeBg);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pInteral", m_pInteral);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pImgDress", m_pImgDress);
    layout.member("m_pImgFrag", m_pImgFrag);
    layout.member("m_pImgHunpo", m_pImgHunpo);
    layout.menu("viewCallBack", &TowerInteralCell::viewCallback);
}

// Takes null for an index without a row: the old widgets stay as they are, and both tap handlers
// do nothing until a row is set.
void TowerInteralCell::setTowerExchangeInfo(TowerExchangeInfo* row) {
    m_row = row;
    m_pButton->getButton()->setCallback({this, &TowerInteralCell::menuCallback});
    if (m_row) updateView();
}

void TowerInteralCell::updateView() {
    showPvpAward({m_pContainer, m_pGradeBg, m_pName, m_pImgDress, m_pImgFrag, m_pImgHunpo}, m_row->getType(),
                 m_row->getItemID(), m_row->getNum());
    m_pNum->setString(fmt::format("x{}", m_row->getNum()));
    m_pInteral->setString(fmt::format("x{}", m_row->getNeedPoint()));
}

void TowerInteralCell::menuCallback() {
    if (!m_row) return;
    // Checked here so that a purchase the player can't afford sends no request. Having exactly the
    // price is enough: 300 points pay for a row that needs 300.
    if (models()->getTowerModel()->getTowerInfo()->points < m_row->getNeedPoint()) {
        return BaseTips::sharedTips()->alert(localText("TowerInteralNotEnough"));
    }
    httpClient()->towerReward(m_row->getID());
}

void TowerInteralCell::viewCallback() {
    if (m_row) viewPvpAward(m_delegate, m_row->getType(), m_row->getItemID());
}

bool TowerInteral::init() {
    // Must come first, since it sets m_model and binds m_tabViewLayer, both used below.
    if (!initPage("ui/ccb/tower/TowerInteralRank")) return false;
    m_table = ListView<TowerInteralCell>::addTo(m_tabViewLayer, kCellSize, "ui/ccb/tower/TowerInteralRankCell",
                                                {this, &TowerInteral::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_model->getExchangeArray(m_rows);
    return true;
}

void TowerInteral::bind(LayoutBinder& layout) {
    layout.member("m_tabViewLayer", m_tabViewLayer);
    layout.member("m_pNum", m_pNum);
    layout.menu("onTouchBack", {this, [this] { closeBy(m_delegate); }});
}

void TowerInteral::onEnter() {
    // The rows are loaded once in init; only the count is set again on each entry, and the points
    // follow the climb through UpdateInfo.
    m_table->setCount(m_rows.size());
    TowerPage::onEnter();
}

void TowerInteral::UpdateInfo() { m_pNum->setString(fmt::format("{}", climb()->points)); }

void TowerInteral::fillCell(TowerInteralCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->setTowerExchangeInfo(index < m_rows.size() ? m_rows.at(index) : nullptr);
}

void TowerRankCell::bind(LayoutBinder& layout) {
    layout.member("m_lookUserInfo", m_lookUserInfo);
    layout.member("m_rankNum", m_rankNum);
    layout.member("m_userLev", m_userLev);
    layout.member("m_todayTotal", m_todayTotal);
    layout.member("m_allTotal", m_allTotal);
    layout.member("m_userName", m_userName);
    layout.member("m_userImg", m_userImg);
    layout.menu("onLookUser", &TowerRankCell::onLookUser);
}

void TowerRankCell::updateCell(TowerRankInfo* row) {
    m_row = row;
    m_lookUserInfo->setUserObject(row);
    m_rankNum->setString(fmt::format("{}", row->rank));
    m_userLev->setString(fmt::format("{}", row->lv));
    m_todayTotal->setString(fmt::format("{}", row->mnum));
    m_allTotal->setString(fmt::format("{}", row->inrank));
    m_userName->setString(row->name);
    // A cell can be filled more than once, so the former portrait goes first or they would pile
    // up.
    m_userImg->removeAllChildren();
    // ldid wins over lid when it is set: 0 and 303 show 303, 305 and 303 show 305. With both zero,
    // or no icon found, the portrait stays empty.
    const unsigned look = row->ldid != 0 ? row->ldid : row->lid;
    if (engine::Sprite* head = look != 0 ? resources()->getWarriorIcon50P(look) : nullptr) m_userImg->addChild(head);
}

void TowerRankCell::onLookUser() {
    if (m_row && m_delegate) {
        m_delegate->showOtherFormation(models()->getOtherFormationModel()->getForamtionInfoByUid(m_row->uid));
    }
}

bool TowerRank::init() {
    if (!initPage("ui/ccb/tower/TowerRank")) return false;
    m_table = ListView<TowerRankCell>::create(kRankSize, kCellSize, "ui/ccb/tower/TowerRankCell",
                                              {this, &TowerRank::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_tabViewLayer->addChild(m_table);
    return true;
}

void TowerRank::bind(LayoutBinder& layout) {
    layout.member("m_btnBack", m_btnBack);
    layout.member("m_tabViewLayer", m_tabViewLayer);
    layout.menu("onTouchBack", {this, [this] { closeBy(m_delegate); }});
}

void TowerRank::onEnter() {
    // Subscribes before asking, so the update that the request leads to isn't missed; until then
    // the page shows the ranking the model already holds.
    observe(m_model, kUpdateTowerOldRank, &TowerRank::updateView, Refresh::now);
    m_model->updateTowerOldRank();
    TowerPage::onEnter();
}

void TowerRank::updateView() {
    // Replaced before the count is set, because fillCell reads m_ranks by index without a check
    // and relies on the two agreeing.
    m_ranks = ArrayOf<TowerRankInfo>(m_model->getOldRanks());
    m_table->setCount(m_ranks.size());
    m_table->scrollToRow(0);
}

void TowerRank::fillCell(TowerRankCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->updateCell(m_ranks.at(index));
}
