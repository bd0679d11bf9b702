#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/match/MatchRecords.h"

class DButton;
class MatchFormation;
class MatchPlay;
class MatchServerModel;

// The bet on a pairing of the cross-server last eight: both players with their servers, odds, cheers and cheer bonus,
// the price in gems, the line-ups and, once decided, the replay.
class MatchServerBet : public DPopup, public LayoutOwner {
public:
    static MatchServerBet* create() { return engine::make<MatchServerBet>(); }
    bool init();
    void setData(match::VSInfo* pairing);
    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void updateBetView();
    void updataCheerInfo();
    void updateReplay();
    void crossCupBet(unsigned side);

    RefPtr<match::VSInfo> m_pairing;
    SubView<MatchFormation> m_formation;
    MatchServerModel* m_model = nullptr;
    RefPtr<MatchPlay> m_pPlay1, m_pPlay2;
    RefPtr<engine::Label> m_ItemTTF1, m_ItemTTF2, m_pServerTTF1, m_pServerTTF2, m_pNumTTf1, m_pNumTTf2, m_pOdds1,
        m_pOdds2, m_pPopu1, m_pPopu2, m_pPropTTF1, m_pPropTTF2;
    RefPtr<engine::Node> m_pOwn1, m_pOwn2, m_pBetBtnLeft, m_pBetBtnRight, m_pIsBet1, m_pIsBet2, m_pReplayMenu,
        m_liveSprite, m_replaySprite;
    RefPtr<DButton> m_pBetBtn1, m_pBetBtn2;
};

// The price of a bet on a pairing of that stage, in gems.
unsigned crossBetPrice(match::MatchFinalCat stage);
// "+N%": a percent for each thousand cheers, up to the stage's cap.
std::string cheerBonus(unsigned cheers, float limit);
