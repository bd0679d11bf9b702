#pragma once

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"

// Where a campaign award is shown; each place shows its own kinds, at its own size.
enum class AwardPlace {
    kStageRow,     // a row of a stage list: items, equipment, heroes and golems
    kStageInfo,    // the stage's own view: items, equipment and heroes
    kPrestigeBox,  // a prestige box: items without a frame, equipment, heroes and pills
};

// Shows a campaign award by its type and id: the icon in `container`, the grade colour on `frame` and, when given,
// the name on `name`. False, with the container emptied, for a kind that the place does not show.
bool showStageAward(AwardPlace place, unsigned type, unsigned id, engine::Node* frame, engine::Node* container,
                    engine::Label* name = nullptr);
// Starts decoding the icon that `showStageAward` would show, so that a list can wait for its icons.
void preloadStageAward(AwardPlace place, unsigned type, unsigned id);
