/*
 * Fills two cup screens from the shared match model: the ranking with the player's own points, and
 * the rules with the sign-up. Neither screen keeps match data of its own. Each observes the model
 * in onEnter and redraws in updateView when the model posts a change. The ranking's list asks
 * fillCell for one row at a time, and the cell copies that row into its labels. A sign-up goes out
 * through the delegate, while the signed-up state is read back from the model.
 */
#include "scenes/game/cup/MatchRank.h"

#include "components/CountdownLabel.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/match/MatchEvents.h"
#include "model/match/MatchModel.h"
#include "model/platform/PlatformModel.h"
#include "scenes/game/cup/MatchDelegate.h"
#include "scenes/game/cup/MatchView.h"

namespace {

constexpr engine::Size kCellSize{640, 125};

// A missing config counts as open, so the cross-server button is taken away only when a config
// says so.
bool crossCupClosed() {
    const platform::PlatformConfig* config = models()->getPlatformModel()->getConfig();
    return config && config->getServerMatchIsClose();
}

}  // namespace

void MatchRankCell::bind(LayoutBinder& layout) {
    layout.member("m_rankTTF", m_rankTTF);
    layout.member("m_pNameTTF", m_pNameTTF);
    layout.member("m_pDefenceTTF", m_pDefenceTTF);
    layout.member("m_pLVTTF", m_pLVTTF);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
}

// The leading hero itself: the ranking shows no dress.
void MatchRankCell::updateCellView(const match::MatchRankInfo* row, unsigned rank) {
    m_rankTTF->setString(fmt::format("{}", rank));
    m_pNameTTF->setString(row->name);
    m_pDefenceTTF->setString(fmt::format("{}", row->score));
    m_pLVTTF->setString(fmt::format("{}", row->lv));
    // updateCellView can run again on the same cell, so the old portrait goes first; otherwise
    // portraits would pile up in the container.
    m_pAvatorContainer->removeAllChildren();
    m_pAvatorContainer->addChild(resources()->getWarriorIcon40PForMatch(row->lid));
}

bool MatchRankView::init() {
    m_model = models()->getMatchModel();
    if (!DLayer::init() || !addLayout("ui/ccb/match/matchRankView")) return false;
    m_table = ListView<MatchRankCell>::addTo(m_pContainer, kCellSize, "ui/ccb/match/matchRankCell",
                                             {this, &MatchRankView::fillCell});
    m_pTitle->setVisible(false);
    return true;
}

void MatchRankView::bind(LayoutBinder& layout) {
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pBg", m_pBg);
    layout.member("m_pIntegralTTF", m_pIntegralTTF);
}

// A ranking kept from an earlier opening shows at once, with the points as they are now.
void MatchRankView::onEnter() {
    m_model->getRankData();
    observe(m_model, kUpdateMatchRankList, &MatchRankView::updateView, Refresh::now);
    // Both events lead to the same full redraw, so one immediate refresh, on the line above, is
    // enough.
    observe(m_model, kUpdateMatchInfo, &MatchRankView::updateView);
    DLayer::onEnter();
}

void MatchRankView::updateView() {
    // With 0 rows the title shows and the background hides; with 3 rows it is the other way round
    // and the table gets 3 cells.
    const bool empty = m_model->getRankInfoVec()->count() == 0;
    m_pTitle->setVisible(empty);
    m_pBg->setVisible(!empty);
    m_pIntegralTTF->setString(fmt::format("{}", m_model->getScore()));
    m_table->setCount(m_model->getRankInfoVec()->count());
}

void MatchRankView::fillCell(MatchRankCell* cell, unsigned index) {
    const ArrayOf<match::MatchRankInfo> rows(m_model->getRankInfoVec());
    // The rank is the row's place in the model's list, counted from 1: index 0 shows as 1.
    cell->updateCellView(rows.at(index), index + 1);
}

bool MatchRuleView::init(MatchDelegate* delegate) {
    m_delegate = delegate;
    m_model = models()->getMatchModel();
    if (!DLayer::init() || !addLayout("ui/ccb/match/rule")) return false;
    m_pTime->setVisible(false);
    m_pVipLabel->setVisible(false);
    showRule(false);
    // With the cross-server cup closed, the first button and its image move into the places of the
    // hidden second pair. A hidden node keeps its position, so it can still be read here.
    if (crossCupClosed()) {
        m_pBtn2->setVisible(false);
        m_pBtn2->setEnabled(false);
        m_pBtmImg1->setVisible(false);
        m_pBtn1->setPosition(m_pBtn2->getPosition());
        m_pBtmImg->setPosition(m_pBtmImg1->getPosition());
    }
    CountdownLabel::attachTo(m_pTimeLabel, secondsToNextCup, hoursMinutesSeconds);
    return true;
}

void MatchRuleView::bind(LayoutBinder& layout) {
    layout.member("m_pSignMenu", m_pSignMenu);
    layout.member("m_pRule1", m_pRule1);
    layout.member("m_pRule2", m_pRule2);
    layout.member("m_pTime", m_pTime);
    layout.member("m_pVipLabel", m_pVipLabel);
    layout.member("m_pTimeLabel", m_pTimeLabel);
    layout.member("m_pBtn1", m_pBtn1);
    layout.member("m_pBtn2", m_pBtn2);
    layout.member("m_pBtmImg", m_pBtmImg);
    layout.member("m_pBtmImg1", m_pBtmImg1);
    layout.menu("closeCallBack", {this, [this] { removeFromParent(); }});
    layout.menu("signCallBack", {this, [this] {
                                     if (m_delegate) m_delegate->signUpCup();
                                 }});
    layout.menu("ruleBtnCallBack", {this, [this] { showRule(false); }});
    layout.menu("ruleServerBtnCallBack", {this, [this] { showRule(true); }});
}

// The button of the rule shown is the disabled one.
void MatchRuleView::showRule(bool server) {
    m_pRule1->setVisible(!server);
    m_pRule2->setVisible(server);
    m_pBtn1->setEnabled(server);
    // The closed test is repeated here because this line runs on every switch and must not enable
    // the button that init turned off.
    m_pBtn2->setEnabled(!server && !crossCupClosed());
}

void MatchRuleView::onEnter() {
    observe(m_model, kUpdateMatchInfo, &MatchRuleView::updateView, Refresh::now);
    DLayer::onEnter();
}

void MatchRuleView::updateView() {
    // Until the model is synced the signed-up state is unknown, so the time and the label both
    // stay hidden as init left them. After that exactly one of them shows.
    if (!m_model->isSynced()) return;
    const bool signedUp = m_model->getIsSigned();
    m_pSignMenu->setEnabled(!signedUp);
    m_pTime->setVisible(signedUp);
    m_pVipLabel->setVisible(!signedUp);
}
