#pragma once

#include "components/BaseLayer.h"

// Base of ordinary screens and widgets.
class DLayer : public BaseLayer {
public:
    static DLayer* create() { return engine::make<DLayer>(); }

    // Whether the layer claims touches while it has no children.
    bool isDTouchEnabled() const { return m_bDTouchEnabled; }
    void setDTouchEnabled(bool enabled) { m_bDTouchEnabled = enabled; }

private:
    bool m_bDTouchEnabled = false;
};
