#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/pvp/PvpCells.h"

class PvpModel;

// The top list tab: a header, then ranks 1 to PVP_TOPLIST_NUM as the model keeps them, each with its line-up to see.
// It is rebuilt each time it enters, and observes nothing.
class PvpTopRankView : public DLayer {
public:
    static PvpTopRankView* create(PvpDelegate* delegate) { return engine::make<PvpTopRankView>(delegate); }
    bool init(PvpDelegate* delegate);
    void onEnter() override;
    void onExit() override;

private:
    void updateView();
    void fillCell(PvpTopRankCell* cell, unsigned index);

    WeakRef<PvpDelegate> m_delegate;
    PvpModel* m_model = nullptr;
    DictionaryOf<pvp::ChTargetInfo> m_ranks;  // by rank, with a blank entry under 0 for the header
    RefPtr<ListView<ListCell>> m_table;
};
