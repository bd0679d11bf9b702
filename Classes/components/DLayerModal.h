#pragma once

#include "components/BaseLayer.h"
#include "components/TouchPriority.h"
#include "components/TouchSlop.h"

// An overlay that swallows every touch while it is on stage and visible. A subclass takes another place among the
// overlays with `setTouchPriority`.
class DLayerModal : public BaseLayer {
public:
    DLayerModal() { setTouchPriority(kTouchPriorityModal); }
    static DLayerModal* create() { return engine::make<DLayerModal>(); }
    bool init();

    // Nothing switches a modal layer off.
    void setTouchEnabled(bool) override {}
    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;
    void dTouchMoved(engine::Touch* touch) override;
    // Nothing below it hears the wheel either.
    bool dWheel(engine::Point location, engine::Point distance) override {
        return BaseLayer::dWheel(location, distance) || isVisible();
    }

private:
    bool isTouchSource() const override { return true; }

    TouchSlop m_slop;
};
