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

constexpr engine::Rect kTabRect{40, 8, 180, 66}, kContentRect{0, 84, 620, 500};
constexpr const char* kTabNormal = "ui/match/bg_nagtive_n.png";
constexpr const char* kTabSelected = "ui/match/bg_nagtive_h.png";
constexpr MatchFinalCat kStages[] = {8, 4, 2};

bool foughtOrOver(MatchServerModel* model, MatchFinalCat stage) {
    const MatchServerModel::Turn turn = model->getMatchTurn(stage);
    return turn == MatchServerModel::kTurnFighting || turn == MatchServerModel::kTurnOver;
}

}  // namespace

MatchServerGuessView* MatchServerGuessView::create(MatchFinalCat stage, MatchDelegate* delegate) {
    MatchServerGuessView* page = nullptr;
    switch (stage) {
    case 8: page = engine::make<MatchServerGuessView8>(); break;
    case 4: page = engine::make<MatchServerGuessView4>(); break;
    case 2: page = engine::make<MatchServerGuessView2>(); break;
    default: return nullptr;
    }
    if (page) page->setDelegate(delegate);
    return page;
}

bool MatchServerGuessView::init(MatchFinalCat stage) {
    m_stage = stage;
    m_model = models()->getMatchServerModel();
    m_heads.resize(stage);
    m_bets.resize(stage / 2);
    return DLayer::init() && addLayout(fmt::format("ui/ccb/match/matchGuess{}", stage));
}

void MatchServerGuessView::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < m_heads.size(); ++i) layout.member(fmt::format("m_pVs{}", i), m_heads[i]);
    for (unsigned i = 0; i < m_bets.size(); ++i) layout.member(fmt::format("m_pBet{}", i), m_bets[i]);
}

void MatchServerGuessView::setData(const ArrayOf<VSInfo>& pairings) {
    m_pairings = pairings;
    updateVSInfo();
}

void MatchServerGuessView::onEnter() {
    observe(m_model, kMatchserverUpdateBetlist, &MatchServerGuessView::updateBetInfo, Refresh::now);
    updateVSInfo();
    DLayer::onEnter();
}

void MatchServerGuessView::onExit() {
    DLayer::onExit();
    reset();
}

VSInfo* MatchServerGuessView::pairingAt(unsigned index) const {
    return index < m_pairings.size() ? m_pairings.at(index) : nullptr;
}

void MatchServerGuessView::updateVSInfo() {
    for (unsigned k = 0; k < m_bets.size(); ++k) {
        VSInfo* pairing = pairingAt(k);
        m_heads[2 * k]->setVSInfo(pairing, 1);
        m_heads[2 * k + 1]->setVSInfo(pairing, 2);
        if (pairing) {
            m_heads[2 * k]->showServer(pairing->server1, pairing->same1);
            m_heads[2 * k + 1]->showServer(pairing->server2, pairing->same2);
        }
        m_bets[k]->setOnPress({this, [this, k] { betCallBack(k); }});
        m_bets[k]->setServerVsInfo(pairing);
    }
    updateBetInfo();
}

// Cross-server pairings are never switched: the bet's side is the drawn one.
void MatchServerGuessView::updateBetInfo() {
    for (unsigned k = 0; k < m_bets.size(); ++k) {
        VSInfo* pairing = pairingAt(k);
        const marchServer::Bet* bet = pairing ? m_model->getBetInfo(pairing->finalNum, pairing->mid) : nullptr;
        const unsigned side = bet ? bet->winner : 0;
        m_heads[2 * k]->getImgBeted()->setVisible(side == 1);
        m_heads[2 * k + 1]->getImgBeted()->setVisible(side == 2);
        m_bets[k]->setServerVsInfo(pairing);
    }
}

void MatchServerGuessView::betCallBack(unsigned index) {
    VSInfo* pairing = m_bets[index]->getVSInfo();
    if (m_delegate && pairing) m_delegate->showMatchServerBetView(pairing->finalNum, pairing->mid);
}

void MatchServerGuessView::reset() {
    for (unsigned k = 0; k < m_bets.size(); ++k) {
        m_heads[2 * k]->setVSInfo(nullptr, 1);
        m_heads[2 * k + 1]->setVSInfo(nullptr, 2);
    }
}

bool MatchServerGuessListView::init(MatchDelegate* delegate) {
    m_delegate = delegate;
    m_model = models()->getMatchServerModel();
    if (!DLayer::init()) return false;
    m_slides = DSlideView::create(kTabRect, kContentRect);
    if (!m_slides) return false;
    m_slides->getTabView()->setBounceable(false);
    for (MatchFinalCat stage : kStages) {
        MatchServerGuessView* page = MatchServerGuessView::create(stage, delegate);
        if (!page) return false;
        m_pages.emplace_back(page);
        m_slides->addSlideWithTab(page, kTabNormal, kTabSelected, kTabNormal);
    }
    addChild(m_slides);
    if (!addLayout("ui/ccb/match/matchGuessView")) return false;
    m_pTitleNode->setVisible(false);
    m_pTxtNode->setVisible(false);
    const auto hour = [](const char* key) { return static_cast<int>(configFloat(key)); };
    m_pTfTime8->setString(localText("%dhour", hour("MATCH_TURN4_TIME")));
    m_pTfTime4->setString(localText("%dhour", hour("MATCH_TURN5_TIME")));
    m_pTfTime2->setString(localText("%dhour", hour("MATCH_TURN6_TIME")));
    return true;
}

void MatchServerGuessListView::bind(LayoutBinder& layout) {
    layout.member("m_pTfTimes", m_pTfTimes);
    layout.member("m_pTfNum", m_pTfNum);
    layout.member("m_pTfTime8", m_pTfTime8);
    layout.member("m_pTfTime4", m_pTfTime4);
    layout.member("m_pTfTime2", m_pTfTime2);
    layout.member("m_pTxtNode", m_pTxtNode);
    layout.member("m_pTitleNode", m_pTitleNode);
}

void MatchServerGuessListView::setViewData(engine::Array* list) {
    m_list = ArrayOf<VSInfo>(list);
    for (unsigned i = 0; i < m_pages.size(); ++i) m_pages[i]->setData(getVSListByFinalNum(kStages[i]));
}

ArrayOf<VSInfo> MatchServerGuessListView::getVSListByFinalNum(MatchFinalCat stage) const {
    ArrayOf<VSInfo> pairings = m_list.filter([=](VSInfo* pairing) { return pairing->finalNum == stage; });
    sortVS(pairings);
    return pairings;
}

// The page of the round that is being fought or was fought last.
void MatchServerGuessListView::onEnter() {
    if (foughtOrOver(m_model, 2)) {
        m_slides->selectedTab(2, false);
    } else if (foughtOrOver(m_model, 4)) {
        m_slides->selectedTab(1, false);
    } else if (foughtOrOver(m_model, 8)) {
        m_slides->selectedTab(0, false);
    }
    DLayer::onEnter();
}
