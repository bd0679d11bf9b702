#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/matchserver/MatchServerRecords.h"

class MatchServerModel;

// A reward to collect: a won match, a right bet or a reached cheer tier.
class MatchRewardShowCell : public ListCell {
public:
    void updateCellView(marchServer::RewardInfo* reward);

private:
    void bind(LayoutBinder& layout) override;
    void callBackReward();

    RefPtr<marchServer::RewardInfo> m_reward;
    RefPtr<engine::Label> m_pTTFContent;
    RefPtr<engine::Node> m_pMatch, m_pBet, m_pCheer;
};

// Every cross-server reward the player may collect now, and the cheers towards the next tier.
class MatchRewardShowView : public DLayer, public LayoutOwner {
public:
    static MatchRewardShowView* create() { return engine::make<MatchRewardShowView>(); }
    bool init();
    void onEnter() override;
    engine::Array* getRewards() const { return m_rewards; }

private:
    void bind(LayoutBinder& layout) override;
    void upDataView();

    ArrayOf<marchServer::RewardInfo> m_rewards;
    MatchServerModel* m_model = nullptr;
    RefPtr<ListView<MatchRewardShowCell>> m_table;
    RefPtr<engine::Node> m_pTitle, m_pBg, m_pContainer;
    RefPtr<engine::Label> m_pTimeTTF, m_pNextTimeTTF;
};

// The champion of the last tourney, to worship once a day.
class MatchWorshipView : public DLayer, public LayoutOwner {
public:
    static MatchWorshipView* create() { return engine::make<MatchWorshipView>(); }
    bool init();
    void upDataView();

private:
    void bind(LayoutBinder& layout) override;

    MatchServerModel* m_model = nullptr;
    RefPtr<engine::Node> m_pContainer, m_pAniUpLevel1, m_pOwn;
    RefPtr<engine::Label> m_pLabelLevel, m_pLabelName, m_pServerTTF;
    RefPtr<engine::MenuItem> m_pWorship;
};
