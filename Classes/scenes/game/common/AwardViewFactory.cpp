/*
 * Chooses the popup by the number of awards: one gets the detailed view, more get the list, none
 * gives null.
 */
#include "scenes/game/common/AwardViewFactory.h"

#include "model/drop/Drop.h"
#include "scenes/game/common/AwardItemView.h"
#include "scenes/game/common/AwardListView.h"

DPopup* AwardViewFactory::create(engine::Array* awards) {
    const ArrayOf<drop::Drop> list(awards);
    if (list.empty()) return nullptr;
    if (list.size() == 1) return engine::make<AwardItemView>(list.front());
    return engine::make<AwardListView>(awards);
}
