#pragma once

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"

// Shows a campaign award by its type and id: the icon in `container`, the grade colour on `frame` (hidden for items)
// and, when given, the name on `name`. False, with the container emptied, for a kind that the campaign does not show.
bool showStageAward(unsigned type, unsigned id, engine::Node* frame, engine::Node* container,
                    engine::Label* name = nullptr);
