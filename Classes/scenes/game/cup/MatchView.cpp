/*
 * Lists the player's cup matches and handles the taps on replay and reward. MatchView copies the
 * match list out of the model into its own array, and the list view draws cells from that array in
 * reverse order. Each cell watches its match and redraws when the award status changes. The cell's
 * buttons call back into the view, which asks the server for the replay or the prize.
 */
#include "scenes/game/cup/MatchView.h"

#include "components/CountdownLabel.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/match/MatchEvents.h"
#include "model/match/MatchModel.h"
#include "model/settlement/SettlementModel.h"
#include "network/HttpClient.h"
#include "scenes/game/cup/MatchDelegate.h"
#include "utils/TimeUtil.h"

namespace {

constexpr engine::Size kCellSize{630, 150};
constexpr int kNextCupHour = 8;

}  // namespace

// The target is tomorrow's 08:00 even when today's is still ahead: at 20:00 the result is 12
// hours, at 07:00 it is 25 hours, or 90000 seconds.
int secondsToNextCup() {
    const unsigned now = serverTime();
    return TimeUtil::getDiff(now, TimeUtil::getStartTimeOfTomorrow(now) + kNextCupHour * TimeUtil::kHour);
}

void MatchViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pMenuItemReplay", m_pMenuItemReplay);
    layout.member("m_pMenuItemAward", m_pMenuItemAward);
    layout.member("m_pTfLevel", m_pTfLevel);
    layout.member("m_pTfName", m_pTfName);
    layout.member("m_pImgLose", m_pImgLose);
    layout.member("m_pImgWin", m_pImgWin);
    layout.member("m_pAward", m_pAward);
    layout.member("m_pReplay", m_pReplay);
    layout.member("match_sprite_live", m_liveSprite);
    layout.member("m_pHeadContainer", m_pHeadContainer);
    layout.member("m_pRound", m_pRound);
    layout.menu("replayCallback", {this, [this] {
                                       // The view is held by a weak reference and the cell may
                                       // have no match, so a tap does nothing when either is
                                       // missing.
                                       if (m_view && m_match) m_view->replayCallback(m_match);
                                   }});
    layout.menu("awardCallback", {this, [this] {
                                      if (m_view && m_match) m_view->awardCallback(m_match);
                                  }});
}

void MatchViewCell::setMatchInfo(match::MatchInfo* own, unsigned round, MatchView* view) {
    m_view = view;
    m_pRound->setString(fmt::format("{}", round));
    // Nothing else calls updateCellView: the first drawing and the later ones all come through
    // this watch. Setting another match moves the watch to it.
    m_match.watch(own, kUpdateMatchAwardStatus, &MatchViewCell::updateCellView);
}

void MatchViewCell::updateCellView() {
    // Cleared before the test for a match, so that a cell without one doesn't keep the last
    // opponent's portrait.
    m_pHeadContainer->removeAllChildren();
    if (!m_match) return;
    const match::OppDesp* opponent = m_match->oppDesp;
    m_pHeadContainer->addChild(resources()->getWarriorIcon40PForMatch(opponent->getPortraitId()));
    m_pTfLevel->setString(fmt::format("{}", opponent->lv));
    m_pTfName->setString(opponent->name);
    setWatched(m_match->watched);
}

// A hidden match can be watched at any time, so its replay button always shows.
void MatchViewCell::setWatched(bool watched) {
    // An unwatched match shows only the live sprite and gives away no result. Once watched, a loss
    // shows the lose image; a win shows the win image, with the reward as long as status is not
    // set.
    const bool win = m_match->win;
    m_pImgLose->setVisible(watched && !win);
    m_pImgWin->setVisible(watched && win);
    m_pAward->setVisible(watched && win && !m_match->status);
    m_pMenuItemAward->setVisible(watched && win && !m_match->status);
    m_liveSprite->setVisible(!watched);
    m_pReplay->setVisible(watched);
}

bool MatchView::init(MatchDelegate* delegate) {
    m_delegate = delegate;
    m_model = models()->getMatchModel();
    if (!DLayer::init() || !addLayout("ui/ccb/match/matchView")) return false;
    m_table = ListView<MatchViewCell>::addTo(m_pContainer, kCellSize, "ui/ccb/match/matchViewCell",
                                             {this, &MatchView::fillCell});
    m_pTime->setVisible(false);
    m_pVipLabel->setVisible(false);
    m_pNodeNoMatch->setVisible(false);
    CountdownLabel::attachTo(m_pTimeLabel, secondsToNextCup, hoursMinutesSeconds);
    return true;
}

void MatchView::bind(LayoutBinder& layout) {
    layout.member("m_pSignMenu", m_pSignMenu);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTime", m_pTime);
    layout.member("m_pVipLabel", m_pVipLabel);
    layout.member("m_pNodeNoMatch", m_pNodeNoMatch);
    layout.member("m_pTimeLabel", m_pTimeLabel);
    layout.menu("signCallBack", {this, [this] {
                                     if (m_delegate) m_delegate->signUpCup();
                                 }});
}

void MatchView::onEnter() {
    observe(m_model, kUpdateMatchList, &MatchView::updateMatchInfo);
    observe(m_model, kUpdateMatchInfo, &MatchView::updateMatchInfo, Refresh::now);
    DLayer::onEnter();
}

void MatchView::updateMatchInfo() {
    // Without this test an empty list would be reported as no matches before the model has its
    // data.
    if (!m_model->isSynced()) return;
    m_model->getMatchInfoVec(m_matches);
    const bool signedUp = m_model->getIsSigned();
    m_pSignMenu->setEnabled(!signedUp);
    m_pTime->setVisible(signedUp);
    m_pVipLabel->setVisible(!signedUp);
    // m_matches must be filled before the count is set, since fillCell indexes into it.
    m_table->setCount(m_matches.size());
    m_pNodeNoMatch->setVisible(m_matches.empty());
}

// The oldest match at the top as round 1.
void MatchView::fillCell(MatchViewCell* cell, unsigned index) {
    // With 3 matches, index 0 takes element 2 as round 1 and index 2 takes element 0 as round 3.
    const unsigned count = m_matches.size();
    cell->setMatchInfo(m_matches.at(count - 1 - index), index + 1, this);
}

void MatchView::replayCallback(match::MatchInfo* own) {
    httpClient()->getCupMatchReplay(own->finalNum, own->mid);
    // The match is handed over right after the request is sent and not on a reply, as the call
    // above takes no callback.
    models()->getSettlementModel()->setSettlementInfoMatch(own);
}

// Only sends the request. The cell drops its reward when the match posts kUpdateMatchAwardStatus
// with its status set.
void MatchView::awardCallback(match::MatchInfo* own) { httpClient()->getCupMatchPrize(own->finalNum, own->mid); }
