#pragma once

#include "engine/base/Array.h"

class DPopup;

// The popup that shows a list of awards: one award alone, or several in a list. The caller sets its delegate and
// opens it.
class AwardViewFactory {
public:
    // Null for no award, and for a single award of a kind that has no view.
    static DPopup* create(engine::Array* awards);
};
