#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "components/SubView.h"
#include "model/match/MatchRecords.h"

class MatchDelegate;
class MatchRewardShowView;
class MatchServerGuessListView;
class MatchServerModel;
class MatchWorshipView;

// The title row of a round in the server match list: its number and hour.
class ServerMatchWheelCell : public ListCell {
public:
    void setFinalNum(unsigned finalNum);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pWheelTTF, m_pTimeTTF;
};

// A pairing with a player of the own server: the players with their servers, the result once shown, and the button
// that cheers before the fight and replays after it.
class CorssRealmMatchCell : public ListCell {
public:
    void setMatchInfo(match::VSInfo* pairing);

private:
    void bind(LayoutBinder& layout) override;
    void updateCellView();
    void menuItemCallBack();

    Watched<match::VSInfo> m_pairing{this};
    RefPtr<engine::Node> m_pHeadContainerRight, m_pOwnRight, m_pHeadContainerLeft, m_pOwnLeft, m_liveSprite,
        m_pzhuwei, m_pReplay, m_pWinLeft, m_pFailLeft, m_pWinRight, m_pFailRight;
    RefPtr<engine::Label> m_pTfLevelRight, m_pTTFRight, m_pNameRight, m_pTfLevelLeft, m_pTTFLeft, m_pNameLeft;
};

// The own server's pairings of the cross-server tourney, round by round.
class MatchServerView : public DLayer, public LayoutOwner {
public:
    static MatchServerView* create(MatchDelegate* delegate) { return engine::make<MatchServerView>(delegate); }
    bool init(MatchDelegate* delegate);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateMatchServerInfo();

    MatchDelegate* m_delegate = nullptr;
    MatchServerModel* m_model = nullptr;
    ArrayOf<match::VSInfo> m_list;
    RefPtr<ListView<ListCell>> m_table;
    RefPtr<engine::Node> m_pContainer, m_BarImg;
};

// The cross-server tab: the match list, the guess pages, the rewards, or the champion outside the tourney's day.
class MacthInfoServerView : public DLayer, public LayoutOwner {
public:
    enum Page : unsigned { kMatches, kGuess, kRewards };

    static MacthInfoServerView* create() { return engine::make<MacthInfoServerView>(); }
    bool init();
    void setDelegate(MatchDelegate* delegate) { m_delegate = delegate; }
    void onEnter() override;

    virtual unsigned getIndex() const { return m_index; }
    virtual void setIndex(unsigned index) { m_index = index; }
    void showMachView();
    void showGuessView();
    void showRewardView();
    void showMatchWorshipView();

private:
    void bind(LayoutBinder& layout) override;
    void updateMatchServerView();
    // The champion of a past tourney takes the place of its pages.
    bool showsChampion() const;
    template <class View>
    void add(View& view);

    unsigned m_index = kMatches;
    MatchDelegate* m_delegate = nullptr;
    MatchServerModel* m_model = nullptr;
    RefPtr<engine::Node> m_pContainer;
    SubView<MatchWorshipView> m_worship;
    SubView<MatchServerView> m_matches;
    SubView<MatchRewardShowView> m_rewards;
    SubView<MatchServerGuessListView> m_guess;
};
