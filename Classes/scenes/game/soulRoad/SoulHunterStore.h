#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "utils/JsonView.h"

class DButton;
class SoulHunter;
class SoulRoadModel;
namespace engine {
class MenuItemImage;
}
namespace soulRoad {
class SoulRoadPointReward;
class SoulRoadReward;
}  // namespace soulRoad

// The parts of a store or achievement row that show its award.
class SoulHunterAwardCell : public ListCell {
public:
    SoulHunter* getOwner() const { return m_owner; }
    void setOwner(SoulHunter* owner) { m_owner = owner; }

protected:
    void bind(LayoutBinder& layout) override;
    void showAward(unsigned type, unsigned id, unsigned count);
    void viewAward(unsigned type, unsigned id);

    WeakRef<SoulHunter> m_owner;
    RefPtr<engine::Sprite> m_pGradeBg;
    RefPtr<engine::Label> m_pName, m_pNum;
    RefPtr<engine::Node> m_pExchange, m_pExchanged, m_pContainer, m_pSoulMark;
    RefPtr<engine::MenuItemImage> m_pExchangedBtn;
};

// An item of the point store at its place in the offer, which is what buying it names.
class SoulHunterStoreCell : public SoulHunterAwardCell {
public:
    void setData(soulRoad::SoulRoadPointReward* item, unsigned position);
    unsigned getPosition() const { return m_position; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void updataButtonView();
    void rewardCallBack();
    void viewCallBack();
    void onSoulRoadExchange(JsonView request, JsonView reply);

    RefPtr<soulRoad::SoulRoadPointReward> m_item;
    unsigned m_position = 0;
    RefPtr<engine::Label> m_pPrices;
};

// An achievement, claimable once its level or wins are reached.
class SoulHunterStoreCell1 : public SoulHunterAwardCell {
public:
    void setData(soulRoad::SoulRoadReward* achievement);

private:
    void bind(LayoutBinder& layout) override;
    void updataButtonView();
    void rewardCallBack();
    void viewCallBack();
    void onSoulRoadAchieveReward(JsonView request, JsonView reply);

    RefPtr<soulRoad::SoulRoadReward> m_achievement;
    RefPtr<engine::Label> m_pNeedTTF;
};

// The soul road's point store, with its refresh countdown and paid refresh, and the achievements.
class SoulHunterStore : public DLayer, public LayoutOwner {
public:
    static SoulHunterStore* create(SoulHunter* owner) { return engine::make<SoulHunterStore>(owner); }
    bool init(SoulHunter* owner);
    void onEnter() override;

    SoulHunter* getSoulHunterDelegate() const { return m_owner; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void updateItemView();
    void updataTime(float);
    void showPage(bool store);
    void refreshCallBack();
    void closeCallBack();
    void fillItem(SoulHunterStoreCell* cell, unsigned index);
    void fillAchievement(SoulHunterStoreCell1* cell, unsigned index);

    SoulRoadModel* m_model = nullptr;
    WeakRef<SoulHunter> m_owner;
    RefPtr<ListView<SoulHunterStoreCell>> m_items;
    RefPtr<ListView<SoulHunterStoreCell1>> m_achievements;
    RefPtr<engine::Node> m_pNode1, m_pNode2, m_pContainer, m_pContainer1;
    RefPtr<engine::Label> m_pLv, m_pExp, m_pWin, m_pMaxWin, m_pGetExp, m_pRemainTime;
    RefPtr<engine::MenuItemImage> m_pBtn1, m_pBtn2;
};
