/*
 * Lists the rivals offered for one hero and shows how an attack on one of them ended. The list
 * takes its hero through setData, redraws on the model's rival event, and starts an attack by
 * storing it in the model as the last battle and then having the model send it. The result popups
 * share that stored battle: pressing again sends it once more without choosing a rival. Both views
 * look things up in the model by row, so their cells hold no state that must outlast a refill.
 */
#include "scenes/game/soulHunter/SoulHunterRival.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/soulhunter/SoulHunterModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "network/HttpClient.h"
#include "scenes/game/common/BaseAwardListView.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/soulHunter/SoulHunterView.h"
#include "utils/Lang.h"

using soulhunter::SoulHunterRivalInfo;

namespace {

constexpr engine::Size kRivalSize{640, 120};
constexpr unsigned kPerRow = 3;

}  // namespace

void SoulHunterRivalCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pSnatchButton", m_pSnatchButton);
}

void SoulHunterRivalCell::setData(SoulHunterRivalInfo* rival) {
    m_rival = rival;
    // The cell may have shown another rival before, so the old head goes first, also when the row
    // ends up empty.
    m_pContainer->removeAllChildren();
    setVisible(rival != nullptr);
    if (!rival) return;
    // A non-zero LdId takes precedence over Lid: with LdId 0 and Lid 12 the head is 12, with LdId
    // 30 and Lid 12 it is 30.
    const unsigned head = rival->getLdId() != 0 ? rival->getLdId() : rival->getLid();
    fillHolder(m_pContainer, resources()->getWarriorIcon50PForList(head));
    m_pLevel->setString(fmt::format("{}", rival->getLv()));
    m_pName->setString(rival->getName());
}

bool SoulHunterRivalView::init() {
    m_model = models()->getSoulHunterModel();
    if (!DLayer::init() || !addLayout("ui/ccb/soulHunter/soulHunterList")) return false;
    m_table =
        ListView<SoulHunterRivalCell>::addTo(m_pRivalListContainer, kRivalSize, "ui/ccb/soulHunter/soulHunterListCell",
                                             {this, &SoulHunterRivalView::fillCell});
    return true;
}

void SoulHunterRivalView::bind(LayoutBinder& layout) {
    layout.member("m_pTargetWarrior", m_pTargetWarrior);
    layout.member("m_pNoRivalSprite", m_pNoRivalSprite);
    layout.member("m_pRivalListContainer", m_pRivalListContainer);
    layout.member("m_pRefreshRivalMenuItem", m_pRefreshRivalMenuItem);
    layout.member("m_pCloseRivalMenuItem", m_pCloseRivalMenuItem);
    layout.menu("RefreshRivalsCallBack", &SoulHunterRivalView::refreshRivals);
    layout.menu("closeCallBack", &SoulHunterRivalView::closeCallBack);
}

void SoulHunterRivalView::setData(warrior::WarriorCurInfo* hero) {
    m_pTargetWarrior->setData(hero);
    // Has to follow setData, which shows this button again for any hero that is not null. Here the
    // hero is only the target on display.
    m_pTargetWarrior->getSnatchMenuItem()->setVisible(false);
    // An id of 0 means no hero, and refreshRivals then sends nothing.
    setCurWid(hero ? hero->getWid() : 0);
}

void SoulHunterRivalView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kRivalsUpdate, &SoulHunterRivalView::updateRivals, Refresh::now);
    // This event asks the server for a new list instead of redrawing the one at hand.
    observe(m_model, kNotExsit, &SoulHunterRivalView::refreshRivals);
}

void SoulHunterRivalView::updateRivals() {
    const std::size_t count = ArrayOf<SoulHunterRivalInfo>(m_model->getRivals()).size();
    m_table->setCount(count);
    m_pRefreshRivalMenuItem->setVisible(count > 0);
    m_pNoRivalSprite->setVisible(count == 0);
}

void SoulHunterRivalView::refreshRivals() {
    if (m_wid != 0) httpClient()->huntTargets(m_wid);
}

void SoulHunterRivalView::closeCallBack() {
    // The list may go with its parent's last hold on it, and still tells its owner.
    RefPtr<SoulHunterRivalView> hold(this);
    removeFromParent();
    if (m_delegate) m_delegate->changeRinalViewClosed();
}

void SoulHunterRivalView::fillCell(SoulHunterRivalCell* cell, unsigned index) {
    cell->setData(ArrayOf<SoulHunterRivalInfo>(m_model->getRivals()).at(index));
    // The tag carries the row's index to onSnatchClick, and is set again on every fill because a
    // cell can serve different rows.
    cell->getButtonSnatch()->setTag(static_cast<int>(index));
    cell->getButtonSnatch()->setCallback({this, &SoulHunterRivalView::onSnatchClick});
}

void SoulHunterRivalView::onSnatchClick(engine::MenuItem* sender) {
    // Looked up in the model at the time of the tap, so the index refers to the current list.
    SoulHunterRivalInfo* rival = ArrayOf<SoulHunterRivalInfo>(m_model->getRivals()).at(sender->getTag());
    if (!rival) return;
    // The battle must be stored before it is requested, as the request takes no arguments. The
    // result popups repeat this same record.
    m_model->setLastBattle(rival->getUid(), m_wid, rival->getIsNpc());
    m_model->doLastBattleRequest();
}

bool SoulHunterResult::initResult(const std::string& layout, bool listsDrops, bool offersAgain) {
    m_model = models()->getSoulHunterModel();
    // Both flags must be set before addLayout, which runs bind: bind asks only for the members
    // that the chosen layout is said to have.
    m_offersAgain = offersAgain;
    m_listsDrops = listsDrops;
    if (!DLayer::init() || !addLayout(layout)) return false;
    if (listsDrops)
        m_table =
            ListView<AwardListViewCell>::addTo(m_pContainer, BaseAwardListView::kRowSize,
                                               BaseAwardListView::kCellLayout, {this, &SoulHunterResult::fillRow});
    m_pBackButton->getButton()->setCallback({this, [this](engine::MenuItem*) { closeCallBack(); }});
    // Null when the popup does not offer another attack, since bind then skips the button.
    if (m_pAgainButton)
        m_pAgainButton->getButton()->setCallback({this, [this](engine::MenuItem*) { againCallBack(); }});
    return true;
}

void SoulHunterResult::bind(LayoutBinder& layout) {
    layout.member("m_pBackButton", m_pBackButton);
    if (m_offersAgain) layout.member("m_pAgainButton", m_pAgainButton);
    if (m_listsDrops) layout.member("m_pContainer", m_pContainer);
}

void SoulHunterResult::onEnter() {
    DLayer::onEnter();
    // Without a drop list there is no table, and updateView would have nothing to fill.
    if (m_table) observe(m_model, kSnatchFinish, &SoulHunterResult::updateView, Refresh::now);
    if (m_offersAgain) observe(m_model, kNotExsit, &SoulHunterResult::closeCallBack);
}

void SoulHunterResult::updateView() {
    m_drops = m_model->getHunterDrops();
    // Rounds up so that a partly filled last row is counted: 7 drops give (7 + 2) / 3 = 3 rows, 6
    // give 2, and none give 0.
    m_table->setCount((m_drops.size() + kPerRow - 1) / kPerRow);
}

void SoulHunterResult::fillRow(AwardListViewCell* row, unsigned index) {
    const ArrayOf<engine::Object> three;
    // The second bound cuts the last row short: with 7 drops, row 2 covers 6 to 8 but takes only
    // drop 6.
    for (unsigned i = index * kPerRow; i < (index + 1) * kPerRow && i < m_drops.size(); ++i) three.add(m_drops.at(i));
    row->setAwardItems(three);
}

void SoulHunterResult::closeCallBack() {
    RefPtr<SoulHunterResult> hold(this);
    removeFromParent();
}

void SoulHunterResult::againCallBack() {
    // Keeps the popup alive to the end of the method, even if removal drops the last other
    // reference.
    RefPtr<SoulHunterResult> hold(this);
    if (m_model->getSoulHunterInfo()->getPower() > 0) {
        m_model->doLastBattleRequest();
    } else {
        BaseTips::sharedTips()->warning(localText("SoulHunterNotEnoughPower"));
    }
    // The popup closes in both cases, whether the attack was sent or the player was only warned.
    removeFromParent();
}
