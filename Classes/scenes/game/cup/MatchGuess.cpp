/*
 * Draws the bracket of the last rounds: the heads of both players, the button of each pairing, and
 * the sliding pages with price and bets left. MatchGuessView loads its round's pairings from the
 * match model and hands them to the shared bracket page, which calls back for the drawn side of a
 * bet, the menu's content and the popup to open. Heads and menus watch their pairing themselves
 * and redraw when its replay state changes. Results are therefore drawn in two steps: first the
 * plain state of the bet, then hideOutcome covers what the player should not know yet.
 */
#include "scenes/game/cup/MatchGuess.h"

#include "components/DSlideView.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/ToolkitEvents.h"
#include "model/DataManager.h"
#include "model/match/MatchEvents.h"
#include "model/match/MatchModel.h"
#include "model/matchserver/MatchServerModel.h"
#include "scenes/game/cup/MatchDelegate.h"

using namespace match;

namespace {

const LayoutWidget<MatchUserHead> kHeadWidget{"MatchUserHead", "ui/ccb/match/matchUserHead"};
const LayoutWidget<MatchBetMenu> kBetWidget{"MatchBetMenu", "ui/ccb/match/matchBetMenu"};

// The side of the drawn bracket that the player bet on: a switched pairing draws player2 above.
unsigned drawnSide(const VSInfo* pairing, const BetInfo* bet) {
    // On a switched pairing a bet on player 1 gives side 2, the lower one. Values other than 1 and
    // 2 pass through unchanged.
    const unsigned side = bet->betUser;
    if (!pairing->isSwitched) return side;
    return side == 1 ? 2 : side == 2 ? 1 : side;
}

unsigned betsLeft(const MatchModel* model) {
    // With 5 bets allowed and 3 placed, this gives 2.
    return static_cast<std::uint8_t>(model->getMaxBet() - model->getBetInfos()->count());
}

}  // namespace

void MatchUserHead::bind(LayoutBinder& layout) {
    layout.member("m_pServerNode", m_pServerNode);
    layout.member("m_pServerNodeTTF", m_pServerNodeTTF);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pImgWin", m_pImgWin);
    layout.member("m_pImgLose", m_pImgLose);
    layout.member("m_pImgBeted", m_pImgBeted);
    layout.member("m_pTfName", m_pTfName);
    layout.member("m_pTfLevel", m_pTfLevel);
    layout.member("m_pPlayerImg", m_pPlayerImg);
    layout.member("m_pDefaultImg", m_pDefaultImg);
    layout.member("m_pOwn", m_pOwn);
}

void MatchUserHead::setVSInfo(VSInfo* pairing, unsigned side) {
    // The side is stored before the watch begins, because updateView needs it to choose the
    // player.
    m_side = side;
    m_pairing.watch(pairing, kMatchReplay, &MatchUserHead::updateView);
}

void MatchUserHead::updateView() {
    m_pServerNode->setVisible(m_showsServer && m_pairing);
    m_pServerNodeTTF->setString(m_server);
    m_pOwn->setVisible(m_showsServer && m_pairing && m_own);
    VSPlayer* shown = nullptr;
    if (m_pairing) {
        // Here upper means player1. Side 1 of a switched pairing gives true != true, so false, and
        // player2 is drawn; side 2 of the same pairing gives player1.
        const bool upper = (m_side == 1) != m_pairing->isSwitched;
        shown = upper ? m_pairing->player1 : m_pairing->player2;
    }
    // Without a pairing shown stays null, so visible also guards the reads of isWin and isLose
    // below.
    const bool visible = shown && shown->isShown;
    m_pPlayerImg->setVisible(visible);
    m_pDefaultImg->setVisible(!visible);
    // Clearing comes before the early return, so a player who is no longer shown leaves no
    // portrait behind the default image.
    m_pContainer->removeAllChildren();
    m_pImgWin->setVisible(visible && shown->isWin);
    m_pImgLose->setVisible(visible && shown->isLose);
    m_pTfName->setVisible(visible);
    m_pTfLevel->setVisible(visible);
    if (!visible) return;
    m_pContainer->addChild(resources()->getWarriorIcon40PForMatch(shown->oppDesp->getPortraitId()));
    m_pTfName->setString(shown->oppDesp->name);
    m_pTfLevel->setString(fmt::format("{}", shown->oppDesp->lv));
}

void MatchUserHead::showServer(const std::string& server, bool own) {
    m_server = server;
    m_own = own;
    // Nothing sets this back to false: once a server was given, the head keeps showing it for
    // whichever pairing it gets.
    m_showsServer = true;
    updateView();
}

void MatchBetMenu::bind(LayoutBinder& layout) {
    layout.member("m_pRewardMenuItem", m_pRewardMenuItem);
    layout.member("m_pViewMenuItem", m_pViewMenuItem);
    layout.member("m_pBetMenuItem", m_pBetMenuItem);
    layout.member("m_pBgMenuItem", m_pBgMenuItem);
    layout.member("m_pFailed", m_pFailed);
    layout.member("m_pBeted", m_pBeted);
    layout.member("m_pRewarded", m_pRewarded);
    // The handler is read at the moment of the press, so setOnPress may be called after the layout
    // is bound or replace an earlier handler.
    layout.menu("betCallBack", {this, [this] { m_onPress(); }});
}

// The bet is looked up here and nowhere else in the menu. One placed afterwards appears only when
// the pairing is set again, while changes to a bet already watched redraw by themselves.
void MatchBetMenu::setVSInfo(VSInfo* pairing) {
    m_pairing.watch(pairing, kMatchReplay, &MatchBetMenu::updateView, Observing::Refresh::later);
    BetInfo* bet = pairing ? models()->getMatchModel()->getBetInfo(pairing->finalNum, pairing->mid) : nullptr;
    m_bet.watch(bet, kUpdateBetInfo, &MatchBetMenu::updateView, Observing::Refresh::later);
    // Both watches leave the drawing to this call, so the menu is drawn once, with the new pairing
    // and the new bet together.
    updateView();
}

// Every item and mark hidden but these.
void MatchBetMenu::showOnly(engine::MenuItem* item, engine::Node* mark) {
    for (engine::MenuItem* each :
         {m_pRewardMenuItem.get(), m_pViewMenuItem.get(), m_pBetMenuItem.get(), m_pBgMenuItem.get()}) {
        // Passing null for the item or the mark matches none and hides that whole group.
        each->setVisible(each == item);
        each->setEnabled(each == item);
    }
    for (engine::Node* each : {m_pFailed.get(), m_pBeted.get(), m_pRewarded.get()}) each->setVisible(each == mark);
}

void MatchBetMenu::updateView() {
    VSInfo* pairing = m_pairing;
    if (!pairing) {
        showOnly(m_pBetMenuItem, nullptr);
        // showOnly has just enabled the button, so disabling it must come after.
        return m_pBetMenuItem->setEnabled(false);
    }
    const bool decided = pairing->winUser != 0;
    if (BetInfo* bet = m_bet) {
        switch (bet->result) {
        case 0: showOnly(m_pBgMenuItem, m_pBeted); break;
        // A won bet offers the reward button while status is 0 and shows the rewarded mark once it
        // is set.
        case 1: bet->status ? showOnly(m_pBgMenuItem, m_pRewarded) : showOnly(m_pRewardMenuItem, nullptr); break;
        case 2: showOnly(m_pBgMenuItem, m_pFailed); break;
        default: showOnly(nullptr, nullptr); break;
        }
    } else {
        showOnly(decided ? m_pViewMenuItem : m_pBetMenuItem, nullptr);
    }
    // Comes last because it overrides the choice made above.
    hideOutcome();
}

// The outcome stays hidden until the replay is seen or its time has come.
void MatchBetMenu::hideOutcome() {
    VSInfo* pairing = m_pairing;
    // A won bet on an unwatched replay had just the reward button; now it has just the view
    // button. Once the replay is watched, the kMatchReplay notification redraws the menu and the
    // reward returns. The bet mark is left alone, as it tells no result.
    if (pairing->winUser != 0 && !pairing->watched) {
        m_pViewMenuItem->setVisible(true);
        m_pViewMenuItem->setEnabled(true);
        m_pFailed->setVisible(false);
        m_pRewarded->setVisible(false);
        m_pRewardMenuItem->setVisible(false);
    }
    // Has the final word over the block above: with one player still not shown, even a decided
    // pairing ends up with the disabled bet button.
    if (!pairing->player1->isShown || !pairing->player2->isShown) {
        showOnly(m_pBetMenuItem, nullptr);
        m_pBetMenuItem->setEnabled(false);
    }
}

void MatchBetMenu::setServerVsInfo(VSInfo* pairing) {
    // Drops a bet left by setVSInfo, so that its updates no longer call updateView, which would
    // draw this pairing by the rules of the other tourney.
    m_bet.reset();
    m_pairing.watch(pairing, kMatchReplay, &MatchBetMenu::updateServerView, Observing::Refresh::later);
    updateServerView();
}

void MatchBetMenu::updateServerView() {
    VSInfo* pairing = m_pairing;
    if (!pairing) {
        showOnly(m_pBetMenuItem, nullptr);
        return m_pBetMenuItem->setEnabled(false);
    }
    const bool decided = pairing->winUser != 0;
    // The bet is looked up on each redraw instead of being watched, so a change to the bet alone
    // does not redraw the menu.
    if (const marchServer::Bet* bet = models()->getMatchServerModel()->getBetInfo(pairing->finalNum, pairing->mid)) {
        // Here winner is the player the bet was placed on. With winner 2, a winUser of 2 offers
        // the reward, 1 shows the failed mark and 0 the bet mark.
        if (decided && bet->winner == pairing->winUser) {
            showOnly(m_pRewardMenuItem, nullptr);
        } else {
            showOnly(m_pBgMenuItem, decided ? m_pFailed : m_pBeted);
        }
    } else {
        showOnly(decided ? m_pViewMenuItem : m_pBetMenuItem, nullptr);
    }
    hideOutcome();
}

MatchGuessView* MatchGuessView::create(MatchFinalCat stage, MatchDelegate* delegate) {
    return makeBracketPage<MatchGuessView, MatchGuessView8, MatchGuessView4, MatchGuessView2>(stage, delegate);
}

bool MatchGuessView::init(MatchFinalCat stage) {
    // Set before the base is initialised, because the overrides below use the model without
    // checking it.
    m_model = models()->getMatchModel();
    return BracketPage::init(stage);
}

void MatchGuessView::onEnter() {
    // The pairings are asked for before the bets, so m_pairings is filled when the bet marks are
    // first drawn.
    observe(m_model, kUpdateVSList, &MatchGuessView::updateVS, Refresh::now);
    observe(m_model, kUpdateBetList, &MatchGuessView::updateBet, Refresh::now);
    DLayer::onEnter();
}

void MatchGuessView::updateVS() {
    // Until the model is synced the page is left as it is; the next list update tries again.
    if (!m_model->isSynced()) return;
    m_model->getVSListByFinalNum(m_stage, m_pairings);
    updateVSInfo();
}

void MatchGuessView::updateBet() {
    if (m_model->isSynced()) updateBetInfo();
}

unsigned MatchGuessView::betSide(const VSInfo& pairing) const {
    const BetInfo* bet = m_model->getBetInfo(pairing.finalNum, pairing.mid);
    // 0 stands for no bet and matches neither side.
    return bet ? drawnSide(&pairing, bet) : 0;
}

void MatchGuessView::openBet(MatchDelegate& delegate, const VSInfo& pairing) {
    delegate.showMatchBetView(pairing.finalNum, pairing.mid);
}

bool MatchGuessListView::init(MatchDelegate* delegate) {
    m_delegate = delegate;
    m_model = models()->getMatchModel();
    if (!BracketSlides::init([delegate](MatchFinalCat stage) { return MatchGuessView::create(stage, delegate); }))
        return false;
    const MatchConfig* config = m_model->getConfig();
    m_pTfTime8->setString(config->getMatchEndTime(8));
    m_pTfTime4->setString(config->getMatchEndTime(4));
    m_pTfTime2->setString(config->getMatchEndTime(2));
    // The price stays blank until onEnter knows which page is selected.
    m_pTfNum->setString("");
    return true;
}

void MatchGuessListView::onEnter() {
    observe(m_model, kUpdateBetList, &MatchGuessListView::updateView, Refresh::now);
    observe(globalEvents(), kSelectTab, &MatchGuessListView::scrollViewDidScroll);
    if (m_firstEntry) {
        const MatchFinalCat stage = m_model->getMatching();
        // Slides 0, 1 and 2 hold the rounds of eight, four and two. Stage 4 opens slide 1, stages
        // 2 and 1 both open slide 2, and other stages, such as 16, open slide 0. This happens on
        // the first entry alone, so coming back keeps the page the player had chosen.
        m_slides->selectedTab(stage == 1 || stage == 2 ? 2 : stage == 4 ? 1 : 0, false);
        m_firstEntry = false;
    }
    DLayer::onEnter();
    // Sets the price even if no tab event arrived, as may happen when the first slide was already
    // selected.
    scrollViewDidScroll();
}

void MatchGuessListView::updateView() { m_pTfTimes->setString(fmt::format("{}", betsLeft(m_model))); }

void MatchGuessListView::scrollViewDidScroll() {
    const int index = static_cast<int>(m_slides->getSelectedSlideIdx());
    // kSelectTab comes from the global events, so calls may arrive without a change of slide here.
    // m_lastIndex starts at -1, which lets the first call through for slide 0.
    if (index == m_lastIndex) return;
    m_lastIndex = index;
    const MatchConfig* config = m_model->getConfig();
    // The order must match the slides: index 1 reads the price for the round of four. An index
    // outside 0 to 2 blanks the label.
    const unsigned costs[] = {config->betCost8, config->betCost4, config->betCost2};
    m_pTfNum->setString(index >= 0 && index < 3 ? fmt::format("{}", costs[index]) : "");
}
