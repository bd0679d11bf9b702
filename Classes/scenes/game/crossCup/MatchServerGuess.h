#pragma once

#include <vector>

#include "model/match/MatchRecords.h"
#include "scenes/game/cup/Bracket.h"

class MatchServerModel;

// The pairings of one round of the cross-server last eight, with the players' servers and the player's bets.
class MatchServerGuessView : public BracketPage {
public:
    // Null for a stage without a page.
    static MatchServerGuessView* create(match::MatchFinalCat stage, MatchDelegate* delegate);
    bool init(match::MatchFinalCat stage);
    void setData(const ArrayOf<match::VSInfo>& pairings);
    void onEnter() override;

private:
    unsigned betSide(const match::VSInfo& pairing) const override;
    void showBet(MatchBetMenu& menu, match::VSInfo* pairing) override;
    void showServers(MatchUserHead& upper, MatchUserHead& lower, const match::VSInfo& pairing) override;
    void openBet(MatchDelegate& delegate, const match::VSInfo& pairing) override;

    MatchServerModel* m_model = nullptr;
};

class MatchServerGuessView8 : public MatchServerGuessView {
public:
    bool init() { return MatchServerGuessView::init(8); }
};

class MatchServerGuessView4 : public MatchServerGuessView {
public:
    bool init() { return MatchServerGuessView::init(4); }
};

class MatchServerGuessView2 : public MatchServerGuessView {
public:
    bool init() { return MatchServerGuessView::init(2); }
};

// The cross-server last eight on three pages, with each round's fight hour.
class MatchServerGuessListView : public BracketSlides {
public:
    static MatchServerGuessListView* create(MatchDelegate* delegate) {
        return engine::make<MatchServerGuessListView>(delegate);
    }
    bool init(MatchDelegate* delegate);
    void setViewData(engine::Array* list);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    ArrayOf<match::VSInfo> getVSListByFinalNum(match::MatchFinalCat stage) const;

    RefPtr<engine::Node> m_pTxtNode, m_pTitleNode;
    ArrayOf<match::VSInfo> m_list;
    std::vector<RefPtr<MatchServerGuessView>> m_pages;
    MatchDelegate* m_delegate = nullptr;
    MatchServerModel* m_model = nullptr;
};
