/*
 * Lays out the last rounds of a tourney: pages with two heads and one bet menu for each pairing,
 * and the slides that hold them. The subclass supplies the pairings and answers what differs
 * between tourneys, while the page places them by index and sends a menu's press on to the
 * delegate.
 */
#include "scenes/game/cup/Bracket.h"

#include "components/DSlideView.h"
#include "scenes/game/cup/MatchGuess.h"

using namespace match;

namespace {

constexpr engine::Rect kTabRect{40, 8, 180, 66}, kContentRect{0, 84, 620, 500};
constexpr const char* kTabNormal = "ui/match/bg_nagtive_n.png";
constexpr const char* kTabSelected = "ui/match/bg_nagtive_h.png";

}  // namespace

bool BracketPage::init(MatchFinalCat stage) {
    m_stage = stage;
    // Sized before the layout is read, since `bind` loops over both lists. Round 8 has 8 heads and
    // 4 menus, named `m_pVs0` to `m_pVs7` and `m_pBet0` to `m_pBet3`.
    m_heads.resize(stage);
    m_bets.resize(stage / 2);
    return DLayer::init() && addLayout(fmt::format("ui/ccb/match/matchGuess{}", stage));
}

void BracketPage::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < m_heads.size(); ++i) layout.member(fmt::format("m_pVs{}", i), m_heads[i]);
    for (unsigned i = 0; i < m_bets.size(); ++i) layout.member(fmt::format("m_pBet{}", i), m_bets[i]);
}

void BracketPage::onExit() {
    DLayer::onExit();
    reset();
}

VSInfo* BracketPage::pairingAt(unsigned index) const {
    // A round may have fewer pairings than places; the rest get null and are drawn empty.
    return index < m_pairings.size() ? m_pairings.at(index) : nullptr;
}

void BracketPage::updateVSInfo() {
    for (unsigned k = 0; k < m_bets.size(); ++k) {
        VSInfo* pairing = pairingAt(k);
        // Pairing k owns heads 2k and 2k + 1, so pairing 1 uses heads 2 and 3.
        m_heads[2 * k]->setVSInfo(pairing, 1);
        m_heads[2 * k + 1]->setVSInfo(pairing, 2);
        if (pairing) showServers(*m_heads[2 * k], *m_heads[2 * k + 1], *pairing);
        m_bets[k]->setOnPress({this, [this, k] { betCallBack(k); }});
        showBet(*m_bets[k], pairing);
    }
    updateBetInfo();
}

void BracketPage::updateBetInfo() {
    for (unsigned k = 0; k < m_bets.size(); ++k) {
        VSInfo* pairing = pairingAt(k);
        // Side 0 matches neither comparison below, which clears both marks.
        const unsigned side = pairing ? betSide(*pairing) : 0;
        m_heads[2 * k]->getImgBeted()->setVisible(side == 1);
        m_heads[2 * k + 1]->getImgBeted()->setVisible(side == 2);
        showBet(*m_bets[k], pairing);
    }
}

void BracketPage::betCallBack(unsigned index) {
    VSInfo* pairing = m_bets[index]->getVSInfo();
    if (m_delegate && pairing) openBet(*m_delegate, *pairing);
}

void BracketPage::reset() {
    for (unsigned k = 0; k < m_bets.size(); ++k) {
        m_heads[2 * k]->setVSInfo(nullptr, 1);
        m_heads[2 * k + 1]->setVSInfo(nullptr, 2);
    }
}

bool BracketSlides::init(const std::function<DLayer*(MatchFinalCat)>& makePage) {
    if (!DLayer::init()) return false;
    m_slides = DSlideView::create(kTabRect, kContentRect);
    if (!m_slides) return false;
    m_slides->getTabView()->setBounceable(false);
    for (MatchFinalCat stage : kStages) {
        DLayer* page = makePage(stage);
        // One page that can't be built fails the whole view, so tab numbers keep matching
        // `kStages`.
        if (!page) return false;
        m_slides->addSlideWithTab(page, kTabNormal, kTabSelected, kTabNormal);
    }
    addChild(m_slides);
    return addLayout("ui/ccb/match/matchGuessView");
}

void BracketSlides::bind(LayoutBinder& layout) {
    layout.member("m_pTfTimes", m_pTfTimes);
    layout.member("m_pTfNum", m_pTfNum);
    layout.member("m_pTfTime8", m_pTfTime8);
    layout.member("m_pTfTime4", m_pTfTime4);
    layout.member("m_pTfTime2", m_pTfTime2);
}
