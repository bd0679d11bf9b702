#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"

class KingTombModel;
namespace engine {
class MenuItemImage;
}
namespace kingTomb {
class AssistBonusInfo;
class LogInfo;
}  // namespace kingTomb

// A reward for having assisted a guild mate, received on its own.
class KingTombAssistBonusCell : public ListCell {
public:
    void setAssistBonusInfo(kingTomb::AssistBonusInfo* info);

private:
    void bind(LayoutBinder& layout) override;
    void receive();

    RefPtr<kingTomb::AssistBonusInfo> m_info;
    RefPtr<engine::MenuItemImage> m_pBtnAdd;
    RefPtr<engine::Label> m_pContent;
};

// A robbery of or by the player.
class KingTombLogCell : public ListCell {
public:
    void setLogInfo(kingTomb::LogInfo* info);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pContent;
};

// The king tomb's history over its screen: the assist bonuses, received one by one or all at once, and the log.
// Each tab marks that its list grew since it was last seen.
class KingTombHistory : public DLayer, public LayoutOwner {
public:
    static KingTombHistory* create() { return engine::make<KingTombHistory>(); }
    bool init();
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void showTab(bool rewards);
    void updateReward();
    void updateLog();
    void closeCallBack();

    KingTombModel* m_model = nullptr;
    ArrayOf<kingTomb::AssistBonusInfo> m_bonuses;
    ArrayOf<kingTomb::LogInfo> m_log;
    RefPtr<ListView<KingTombAssistBonusCell>> m_rewardTable;
    RefPtr<ListView<KingTombLogCell>> m_logTable;
    RefPtr<engine::MenuItemImage> m_pBtnReward, m_pBtnLog, m_pBtnReceive, m_pBtnCancel, m_pBtnCancel1;
    RefPtr<engine::Node> m_pNodeNewReward, m_pNodeNewLog, m_pContainer, m_pBtnNodeReward, m_pBtnNodeLog;
};
