#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"

class SoulRoadModel;
namespace soulRoad {
struct SoulRoadRankInfo;
}

// A player of the ranking by wins.
class SoulRoadRankViewCell : public ListCell {
public:
    void updateCellView(soulRoad::SoulRoadRankInfo* entry, unsigned short rank);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_rankTTF, m_pNameTTF, m_pLVTTF, m_pWin, m_pSlv;
    RefPtr<engine::Node> m_pAvatorContainer;
};

// The soul road's ranking, with the player's own line above it; asked for at most once an hour.
class SoulRoadRankView : public DLayer, public LayoutOwner {
public:
    static SoulRoadRankView* create() { return engine::make<SoulRoadRankView>(); }
    bool init();
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void closeCallBack();
    void fillCell(SoulRoadRankViewCell* cell, unsigned index);

    SoulRoadModel* m_model = nullptr;
    RefPtr<ListView<SoulRoadRankViewCell>> m_table;
    RefPtr<engine::Node> m_pContainer, m_pNode1, m_pNode, m_pAvatorContainer;
    RefPtr<engine::Label> m_pLv, m_pName, m_pWinNum, m_pSlv, m_pRank;
};
