#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "scenes/game/cup/MatchDelegate.h"

class MacthInfoServerView;
class MatchGuessListView;
class MatchModel;
class MatchRankView;
class MatchView;
class NavigationDelegate;

// The cup tab: the player's own matches, the bracket with its bets, or the ranking.
class MatchInfoView : public DLayer, public LayoutOwner {
public:
    enum Page : unsigned { kOwnMatches, kBracket, kRanking };

    static MatchInfoView* create(MatchDelegate* delegate) { return engine::make<MatchInfoView>(delegate); }
    bool init(MatchDelegate* delegate);

    virtual unsigned getIndex() const { return m_index; }
    virtual void setIndex(unsigned index) { m_index = index; }
    void showMachView();
    void showGuessView();
    void showRankView();

private:
    void bind(LayoutBinder& layout) override;
    template <class View>
    void show(SubView<View>& view, Page page);

    unsigned m_index = kOwnMatches;
    MatchDelegate* m_delegate = nullptr;
    SubView<MatchView> m_matches;
    SubView<MatchGuessListView> m_guess;
    SubView<MatchRankView> m_rank;
    RefPtr<engine::Node> m_pContainer;
};

// The cup: its tab, the buttons of its three pages, the popups of bets and rules, and the timers that fetch the cup
// data again and reveal results as the day goes on.
class Match : public DLayer,
              public MatchDelegate,
              public LayoutOwner,
              public DTabViewDelegate,
              public BackKeyInterface {
public:
    static Match* create(NavigationDelegate*) { return engine::make<Match>(); }
    bool init();
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

    bool SelectTabAtIndexBegin(DTabView*, unsigned) override { return true; }
    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void showMatchBetView(unsigned finalNum, unsigned mid) override;
    void showMatchServerBetView(unsigned finalNum, unsigned mid) override;
    void signUpCup() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void checkUpdate();
    void intervalCallBack();
    void refreshCallBack();
    void showMatchRule();
    MatchInfoView* page() const;
    MacthInfoServerView* serverPage() const;
    // On either tab; the button of the page shown is disabled. The cross-server tab has rewards for a ranking.
    void showPage(MatchInfoView::Page page);
    void showServerRewards();

    MatchModel* m_model = nullptr;
    RefPtr<DTabView> m_tabs;
    RefPtr<engine::Node> m_pTabContainer, m_pAni;
    RefPtr<engine::MenuItemImage> m_pRewardBtn, m_pRankBtn, m_pMatchBetBtn, m_pMatchBtn;
    bool m_showRuleOnce = true;
    // The second in which the data were last asked for and the results last revealed at once: a timer that comes due
    // again within it waits for the next second.
    unsigned m_askedAt = 0, m_revealedAt = 0;
};
