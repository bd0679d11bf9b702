/*
 * Returns null for every record, so the caller gets no result screen.
 */
#include "scenes/game/battle/SettlementEntry.h"

#include "scenes/game/battle/Battle.h"

engine::Node* createSettlementView(Battle*, settlement::SettlementInfo*) {
    // TODO(SettlementView): return SettlementView::create(battle, info);
    return nullptr;
}
