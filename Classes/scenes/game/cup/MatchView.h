#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/match/MatchRecords.h"

class MatchDelegate;
class MatchModel;
class MatchView;

// One of the player's own matches: the opponent, and the result once it may be shown, with the reward to collect.
class MatchViewCell : public ListCell {
public:
    void setMatchInfo(match::MatchInfo* own, unsigned round, MatchView* view);

private:
    void bind(LayoutBinder& layout) override;
    void updateCellView();
    void setWatched(bool watched);

    Watched<match::MatchInfo> m_match{this};
    WeakRef<MatchView> m_view;
    RefPtr<engine::MenuItemImage> m_pMenuItemReplay, m_pMenuItemAward;
    RefPtr<engine::Label> m_pTfLevel, m_pTfName, m_pRound;
    RefPtr<engine::Node> m_pImgLose, m_pImgWin, m_pAward, m_pReplay, m_liveSprite, m_pHeadContainer;
};

// The player's own matches of the day, the oldest first; the sign-up, or the time to the next cup.
class MatchView : public DLayer, public LayoutOwner {
public:
    static MatchView* create(MatchDelegate* delegate) { return engine::make<MatchView>(delegate); }
    bool init(MatchDelegate* delegate);
    void onEnter() override;

    void replayCallback(match::MatchInfo* own);
    void awardCallback(match::MatchInfo* own);

private:
    void bind(LayoutBinder& layout) override;
    void updateMatchInfo();
    void fillCell(MatchViewCell* cell, unsigned index);

    MatchDelegate* m_delegate = nullptr;
    MatchModel* m_model = nullptr;
    ArrayOf<match::MatchInfo> m_matches;
    RefPtr<ListView<MatchViewCell>> m_table;
    RefPtr<engine::MenuItemImage> m_pSignMenu;
    RefPtr<engine::Node> m_pContainer, m_pTime, m_pVipLabel, m_pNodeNoMatch;
    RefPtr<engine::Label> m_pTimeLabel;
};

// Seconds from now to 08:00 of the next server day, when the next cup opens.
int secondsToNextCup();
