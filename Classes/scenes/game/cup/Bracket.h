#pragma once

#include <functional>
#include <vector>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/match/MatchRecords.h"

class DSlideView;
class MatchBetMenu;
class MatchDelegate;
class MatchUserHead;

// A page of either tourney's last rounds: two heads and a bet menu for each pairing of its round, the upper side
// first. A menu opens its pairing's bet popup through the host; the tourney says where the player's bet lies.
class BracketPage : public DLayer, public LayoutOwner {
public:
    void setDelegate(MatchDelegate* delegate) { m_delegate = delegate; }
    void onExit() override;

protected:
    // Reads the round's page, with its heads and menus.
    bool init(match::MatchFinalCat stage);
    void bind(LayoutBinder& layout) override;
    // The pairings on the heads and menus, then the bets.
    virtual void updateVSInfo();
    // The mark of the side bet on, and the menus.
    virtual void updateBetInfo();
    // The side of the drawn bracket that the player bet on, 0 for none.
    virtual unsigned betSide(const match::VSInfo& pairing) const = 0;
    virtual void showBet(MatchBetMenu& menu, match::VSInfo* pairing) = 0;
    virtual void showServers(MatchUserHead&, MatchUserHead&, const match::VSInfo&) {}
    virtual void openBet(MatchDelegate& delegate, const match::VSInfo& pairing) = 0;

    match::MatchFinalCat m_stage = 8;
    ArrayOf<match::VSInfo> m_pairings;

private:
    void betCallBack(unsigned index);
    void reset();
    match::VSInfo* pairingAt(unsigned index) const;

    MatchDelegate* m_delegate = nullptr;
    std::vector<RefPtr<MatchUserHead>> m_heads;
    std::vector<RefPtr<MatchBetMenu>> m_bets;
};

// The page class of a round, 8, 4 or 2; null for another.
template <class Page, class Page8, class Page4, class Page2>
Page* makeBracketPage(match::MatchFinalCat stage, MatchDelegate* delegate) {
    Page* page = nullptr;
    switch (stage) {
    case 8: page = engine::make<Page8>(); break;
    case 4: page = engine::make<Page4>(); break;
    case 2: page = engine::make<Page2>(); break;
    default: return nullptr;
    }
    if (page) page->setDelegate(delegate);
    return page;
}

// The last eight, four and two of either tourney as slides under their tabs, below the header of the bets left,
// the bet's price and each round's hour.
class BracketSlides : public DLayer, public LayoutOwner {
protected:
    static constexpr match::MatchFinalCat kStages[] = {8, 4, 2};

    // The pages in the order of `kStages`; false when one could not be built.
    bool init(const std::function<DLayer*(match::MatchFinalCat)>& makePage);
    void bind(LayoutBinder& layout) override;

    RefPtr<DSlideView> m_slides;
    RefPtr<engine::Label> m_pTfTimes, m_pTfNum, m_pTfTime8, m_pTfTime4, m_pTfTime2;
};
