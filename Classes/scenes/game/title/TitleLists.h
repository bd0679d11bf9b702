#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/title/TitleModel.h"
#include "scenes/game/title/TitleDelegate.h"

class ItemBox;

// One title level with its daily salary; the player's level carries a mark.
class TitleSalaryCell : public ListCell {
public:
    void setTitleLevel(const std::string& name) { m_pTitleLevel->setString(name); }
    void setIsCurrent(bool current) { m_pCurrent->setVisible(current); }
    // A missing salary leaves the boxes empty.
    void setData(title::TitleSalaryInfo* salary);
    void setDelegate(TitleDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void viewCallBack(unsigned position);

    TitleDelegate* m_delegate = nullptr;

    RefPtr<title::TitleSalaryInfo> m_salary;
    RefPtr<engine::Label> m_pTitleLevel;
    RefPtr<Node> m_pCurrent;
    RefPtr<ItemBox> m_pItembox1, m_pItembox2, m_pItembox3;
};

// One one-time reward: its award and description, and whether it is out of reach, ready or drawn.
class TitleRewardCell : public ListCell {
public:
    void setData(title::TitleRewardInfo* reward);
    void setDelegate(TitleDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void receiveCallBack();
    void viewCallBack();

    TitleDelegate* m_delegate = nullptr;

    RefPtr<title::TitleRewardInfo> m_reward;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<Node> m_pContainer, m_pCanntGet, m_pGotten, m_pCanGet;
    RefPtr<engine::Label> m_pTarget, m_pContent, m_pNum;
};

// The salary of every title level, highest first, scrolled to the player's level.
class TitleSalaryView : public DLayer {
public:
    static TitleSalaryView* create(TitleDelegate* delegate, engine::Size size) {
        return engine::make<TitleSalaryView>(delegate, size);
    }
    bool init(TitleDelegate* delegate, engine::Size size);
    void onEnter() override;
    void updateView();

private:
    void fillCell(TitleSalaryCell* cell, unsigned index);

    TitleDelegate* m_delegate = nullptr;
    TitleModel* m_model = nullptr;
    ArrayOf<title::TitleBaseInfo> m_rows;
    RefPtr<ListView<TitleSalaryCell>> m_table;
};

// The one-time rewards, last first, scrolled to the last that waits.
class TitleRewardView : public DLayer {
public:
    static TitleRewardView* create(TitleDelegate* delegate, engine::Size size) {
        return engine::make<TitleRewardView>(delegate, size);
    }
    bool init(TitleDelegate* delegate, engine::Size size);
    void onEnter() override;
    void updateView();

private:
    void fillCell(TitleRewardCell* cell, unsigned index);

    TitleDelegate* m_delegate = nullptr;
    TitleModel* m_model = nullptr;
    ArrayOf<title::TitleRewardInfo> m_rows;
    RefPtr<ListView<TitleRewardCell>> m_table;
};
