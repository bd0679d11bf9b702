#pragma once

#include "components/DLayerModal.h"

// While visible, keeps every touch from the screens, the bar and the popups; other modal layers still get theirs.
class TouchLayer : public DLayerModal {
public:
    TouchLayer() { setTouchPriority(kTouchPriorityBlocker); }
    static TouchLayer* create() { return engine::make<TouchLayer>(); }
};
