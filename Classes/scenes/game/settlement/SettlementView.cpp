/*
 * Picks the result screen by the type of the settlement record. The screen then casts the record
 * to its own kind in init, so the type and the record's class must agree or init fails.
 */
#include "scenes/game/settlement/SettlementView.h"

#include "model/settlement/SettlementInfo.h"
#include "scenes/game/settlement/SettlementViewHeroPve.h"
#include "scenes/game/settlement/SettlementViewMatch.h"
#include "scenes/game/settlement/SettlementViewPve.h"

using namespace settlement;

SettlementView* SettlementView::create(SettlementDelegate* delegate, SettlementInfo* info) {
    if (!info) return nullptr;
    switch (info->type) {
    case kSettlementPve: return engine::make<SettlementViewPve>(delegate, info);
    case kSettlementMatch: return engine::make<SettlementViewMatch>(delegate, info);
    case kSettlementHeroPve: return engine::make<SettlementViewHeroPve>(delegate, info);
    default: logWarning("no result screen for a settlement of kind {}", int(info->type)); return nullptr;
    }
}
