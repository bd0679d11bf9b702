#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/warrior/WarriorCurInfo.h"

// One fate of a hero: whether it holds, its name, its bonus and what it asks for.
class WarriorFateCell : public ListCell {
public:
    void setFateInfo(warrior::FateInfo* fate, warrior::WarriorCurInfo* hero);

private:
    void bind(LayoutBinder& layout) override;
    void updateCellView();

    RefPtr<warrior::FateInfo> m_fate;
    RefPtr<warrior::WarriorCurInfo> m_hero;
    RefPtr<engine::Node> m_pStateAct, m_pStateNotAct, m_pPropWord;
    RefPtr<engine::Label> m_pFateName, m_pPropAdd, m_pFateInfo;
};

// The scrolling list of a hero's fates.
class WarriorFateView : public DLayer {
public:
    static WarriorFateView* create() { return engine::make<WarriorFateView>(); }
    bool init();
    void setFateArray(engine::Array* fates, warrior::WarriorCurInfo* hero);
    void setFateArray(engine::Array* fates, warrior::WarriorBaseInfo* base);

private:
    void fillCell(WarriorFateCell* cell, unsigned index);

    RefPtr<ListView<WarriorFateCell>> m_table;
    ArrayOf<warrior::FateInfo> m_fates;
    RefPtr<warrior::WarriorCurInfo> m_hero;
};
