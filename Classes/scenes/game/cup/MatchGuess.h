#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/match/MatchRecords.h"
#include "scenes/game/cup/Bracket.h"

class MatchModel;

// One side of a pairing on a bracket page: the player once shown, with the result marks and the player's bet.
class MatchUserHead : public OnStage<engine::Node>, public LayoutOwner {
public:
    // Side 1 is the upper one of the drawn bracket.
    void setVSInfo(match::VSInfo* pairing, unsigned side);
    // The player's server below the head, with the mark of the own server.
    void showServer(const std::string& server, bool own);
    engine::Node* getImgBeted() const { return m_pImgBeted; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();

    Watched<match::VSInfo> m_pairing{this};
    unsigned m_side = 1;
    std::string m_server;
    bool m_own = false, m_showsServer = false;
    RefPtr<engine::Node> m_pServerNode, m_pContainer, m_pImgWin, m_pImgLose, m_pImgBeted, m_pPlayerImg, m_pDefaultImg,
        m_pOwn;
    RefPtr<engine::Label> m_pServerNodeTTF, m_pTfName, m_pTfLevel;
};

// The buttons of a pairing: bet, view, the won bet, or the bet's state; each opens the pairing's bet popup.
class MatchBetMenu : public OnStage<engine::Node>, public LayoutOwner {
public:
    void setVSInfo(match::VSInfo* pairing);
    // The cross-server tourney's pairing, whose bets have no collected state.
    void setServerVsInfo(match::VSInfo* pairing);
    void setOnPress(Callback<> onPress) { m_onPress = std::move(onPress); }
    match::VSInfo* getVSInfo() const { return m_pairing; }
    match::BetInfo* getBetInfo() const { return m_bet; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void updateServerView();
    void showOnly(engine::MenuItem* item, engine::Node* mark);
    // Only Bet, disabled, while a player is not shown.
    void hideOutcome();

    Watched<match::VSInfo> m_pairing{this};
    Watched<match::BetInfo> m_bet{this};
    Callback<> m_onPress;
    RefPtr<engine::MenuItemImage> m_pRewardMenuItem, m_pViewMenuItem, m_pBetMenuItem, m_pBgMenuItem;
    RefPtr<engine::Node> m_pFailed, m_pBeted, m_pRewarded;
};

// The pairings of one round of the last eight, four or two.
class MatchGuessView : public BracketPage {
public:
    // Null for a stage without bets.
    static MatchGuessView* create(match::MatchFinalCat stage, MatchDelegate* delegate);
    virtual bool init(match::MatchFinalCat stage);
    void onEnter() override;

private:
    void updateVS();
    void updateBet();
    unsigned betSide(const match::VSInfo& pairing) const override;
    void showBet(MatchBetMenu& menu, match::VSInfo* pairing) override { menu.setVSInfo(pairing); }
    void openBet(MatchDelegate& delegate, const match::VSInfo& pairing) override;

    MatchModel* m_model = nullptr;
};

class MatchGuessView8 : public MatchGuessView {
public:
    bool init() { return MatchGuessView::init(8); }
};

class MatchGuessView4 : public MatchGuessView {
public:
    bool init() { return MatchGuessView::init(4); }
};

class MatchGuessView2 : public MatchGuessView {
public:
    bool init() { return MatchGuessView::init(2); }
};

// The bracket: a page for each of the last three rounds, the bet price of the page shown, the hour bets close for
// each round and the bets left.
class MatchGuessListView : public BracketSlides {
public:
    static MatchGuessListView* create(MatchDelegate* delegate) { return engine::make<MatchGuessListView>(delegate); }
    bool init(MatchDelegate* delegate);
    void onEnter() override;

private:
    void updateView();
    void scrollViewDidScroll();

    MatchDelegate* m_delegate = nullptr;
    MatchModel* m_model = nullptr;
    int m_lastIndex = -1;
    bool m_firstEntry = true;
};
