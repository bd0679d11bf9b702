/*
 * Feeds the cross-server bracket from the MatchServerModel. The list view splits the incoming
 * pairings by round and gives each page its share; the drawing is done by BracketPage, which calls
 * back into the overrides here for the bet's side, the servers and the bet popup. A page redraws
 * its bets when the model reports a new bet list.
 */
#include "scenes/game/crossCup/MatchServerGuess.h"

#include "components/DSlideView.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/matchserver/MatchServerEvents.h"
#include "model/matchserver/MatchServerModel.h"
#include "scenes/game/cup/MatchDelegate.h"
#include "scenes/game/cup/MatchGuess.h"
#include "utils/Lang.h"

using namespace match;

namespace {

bool foughtOrOver(MatchServerModel* model, MatchFinalCat stage) {
    const MatchServerModel::Turn turn = model->getMatchTurn(stage);
    return turn == MatchServerModel::kTurnFighting || turn == MatchServerModel::kTurnOver;
}

}  // namespace

MatchServerGuessView* MatchServerGuessView::create(MatchFinalCat stage, MatchDelegate* delegate) {
    // Each subclass fixes its round in an `init` without arguments, which is how `makeBracketPage`
    // builds them.
    return makeBracketPage<MatchServerGuessView, MatchServerGuessView8, MatchServerGuessView4, MatchServerGuessView2>(
        stage, delegate);
}

bool MatchServerGuessView::init(MatchFinalCat stage) {
    m_model = models()->getMatchServerModel();
    return BracketPage::init(stage);
}

void MatchServerGuessView::setData(const ArrayOf<VSInfo>& pairings) {
    m_pairings = pairings;
    updateVSInfo();
}

void MatchServerGuessView::onEnter() {
    observe(m_model, kMatchserverUpdateBetlist, &MatchServerGuessView::updateBetInfo, Refresh::now);
    // Leaving the scene empties the heads through `BracketPage::onExit`, so each entry has to draw
    // the kept pairings again.
    updateVSInfo();
    DLayer::onEnter();
}

// Cross-server pairings are never switched: the bet's side is the drawn one.
unsigned MatchServerGuessView::betSide(const VSInfo& pairing) const {
    const marchServer::Bet* bet = m_model->getBetInfo(pairing.finalNum, pairing.mid);
    return bet ? bet->winner : 0;
}

void MatchServerGuessView::showBet(MatchBetMenu& menu, VSInfo* pairing) { menu.setServerVsInfo(pairing); }

void MatchServerGuessView::showServers(MatchUserHead& upper, MatchUserHead& lower, const VSInfo& pairing) {
    upper.showServer(pairing.server1, pairing.same1);
    lower.showServer(pairing.server2, pairing.same2);
}

void MatchServerGuessView::openBet(MatchDelegate& delegate, const VSInfo& pairing) {
    // Only the keys are passed on; the host looks the pairing up in the model itself.
    delegate.showMatchServerBetView(pairing.finalNum, pairing.mid);
}

bool MatchServerGuessListView::init(MatchDelegate* delegate) {
    m_delegate = delegate;
    m_model = models()->getMatchServerModel();
    // The pages are also kept here, in the order of `kStages`, since `setViewData` matches page
    // and round by index.
    const auto makePage = [this, delegate](MatchFinalCat stage) {
        MatchServerGuessView* page = MatchServerGuessView::create(stage, delegate);
        if (page) m_pages.emplace_back(page);
        return page;
    };
    // Reads the layout as well, so the nodes and labels used below exist only after it succeeds.
    if (!BracketSlides::init(makePage)) return false;
    m_pTitleNode->setVisible(false);
    m_pTxtNode->setVisible(false);
    // Whole hours only: a configured 20.5 is shown as 20.
    const auto hour = [](const char* key) { return static_cast<int>(configFloat(key)); };
    m_pTfTime8->setString(localText("%dhour", hour("MATCH_TURN4_TIME")));
    m_pTfTime4->setString(localText("%dhour", hour("MATCH_TURN5_TIME")));
    m_pTfTime2->setString(localText("%dhour", hour("MATCH_TURN6_TIME")));
    return true;
}

void MatchServerGuessListView::bind(LayoutBinder& layout) {
    // The base binds the three time labels that `init` writes to.
    BracketSlides::bind(layout);
    layout.member("m_pTxtNode", m_pTxtNode);
    layout.member("m_pTitleNode", m_pTitleNode);
}

void MatchServerGuessListView::setViewData(engine::Array* list) {
    m_list = ArrayOf<VSInfo>(list);
    for (unsigned i = 0; i < m_pages.size(); ++i) m_pages[i]->setData(getVSListByFinalNum(kStages[i]));
}

ArrayOf<VSInfo> MatchServerGuessListView::getVSListByFinalNum(MatchFinalCat stage) const {
    ArrayOf<VSInfo> pairings = m_list.filter([=](VSInfo* pairing) { return pairing->finalNum == stage; });
    // The sorted position decides which pair of heads a pairing gets on its page.
    sortVS(pairings);
    return pairings;
}

// The page of the round that is being fought or was fought last.
void MatchServerGuessListView::onEnter() {
    // Later rounds are tested first, because earlier ones still count as over once the next is
    // fought. With the last four fighting and the final not begun, tab 1 is chosen; if no round
    // has begun, no tab is chosen here.
    if (foughtOrOver(m_model, 2)) {
        m_slides->selectedTab(2, false);
    } else if (foughtOrOver(m_model, 4)) {
        m_slides->selectedTab(1, false);
    } else if (foughtOrOver(m_model, 8)) {
        m_slides->selectedTab(0, false);
    }
    DLayer::onEnter();
}
