#pragma once

#include "components/ListView.h"
#include "scenes/game/tower/TowerDelegate.h"

class DButton;

// The round is over: the floors climbed today; closing it asks for the climb again.
class TowerFailed : public TowerPage {
public:
    static TowerFailed* create() { return engine::make<TowerFailed>(); }
    bool init() { return initPage("ui/ccb/tower/TowerFailed"); }
    void onEnter() override;
    void UpdateInfo() override;

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::MenuItemImage> m_btnBack;
    RefPtr<engine::Label> m_CurCount;
};

// A round's reward; nothing leads here yet, so it only clears its fields.
class TowerReward : public TowerPage {
public:
    static TowerReward* create() { return engine::make<TowerReward>(); }
    bool init() { return initPage("ui/ccb/tower/TowerReward"); }
    void UpdateInfo() override;

private:
    void bind(LayoutBinder& layout) override;
    void onTouchBack();

    RefPtr<engine::Node> m_WinAni, m_item1Icon, m_item2Icon;
    RefPtr<engine::Label> m_itemName1, m_itemName2, m_GetMoney;
    RefPtr<engine::MenuItemImage> m_btnBack;
};

// An award of the points shop.
class TowerInteralCell : public ListCell {
public:
    void setDelegate(TowerDelegate* delegate) { m_delegate = delegate; }
    void setTowerExchangeInfo(tower::TowerExchangeInfo* row);

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void menuCallback();
    void viewCallback();

    WeakRef<TowerDelegate> m_delegate;
    RefPtr<tower::TowerExchangeInfo> m_row;
    RefPtr<engine::Node> m_pContainer, m_pImgDress, m_pImgFrag, m_pImgHunpo;
    RefPtr<engine::Sprite> m_pGradeBg;
    RefPtr<engine::Label> m_pName, m_pNum, m_pInteral;
    RefPtr<DButton> m_pButton;
};

// The points shop, with the points to spend.
class TowerInteral : public TowerPage {
public:
    static TowerInteral* create() { return engine::make<TowerInteral>(); }
    bool init();
    void onEnter() override;
    void UpdateInfo() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(TowerInteralCell* cell, unsigned index);

    ArrayOf<tower::TowerExchangeInfo> m_rows;
    RefPtr<ListView<TowerInteralCell>> m_table;
    RefPtr<engine::Node> m_tabViewLayer;
    RefPtr<engine::Label> m_pNum;
};

// A climber of yesterday's ranking, whose line-up can be looked at.
class TowerRankCell : public ListCell {
public:
    TowerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TowerDelegate* delegate) { m_delegate = delegate; }
    void updateCell(tower::TowerRankInfo* row);

private:
    void bind(LayoutBinder& layout) override;
    void onLookUser();

    WeakRef<TowerDelegate> m_delegate;
    RefPtr<tower::TowerRankInfo> m_row;
    RefPtr<engine::MenuItemImage> m_lookUserInfo;
    RefPtr<engine::Label> m_rankNum, m_userLev, m_todayTotal, m_allTotal, m_userName;
    RefPtr<engine::Node> m_userImg;
};

// Yesterday's ranking, asked for once while the game runs.
class TowerRank : public TowerPage {
public:
    static TowerRank* create() { return engine::make<TowerRank>(); }
    bool init();
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void fillCell(TowerRankCell* cell, unsigned index);

    ArrayOf<tower::TowerRankInfo> m_ranks;
    RefPtr<ListView<TowerRankCell>> m_table;
    RefPtr<engine::MenuItemImage> m_btnBack;
    RefPtr<engine::Node> m_tabViewLayer;
};
