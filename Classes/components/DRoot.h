#pragma once

#include "components/BaseLayer.h"
#include "components/TouchSlop.h"

// The root layer of a scene. It takes one touch at a time from the engine, and swallows further fingers.
class DRoot : public BaseLayer {
public:
    static DRoot* create() { return engine::make<DRoot>(); }
    bool init();

    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;
    void dTouchMoved(engine::Touch* touch) override;
    void dTouchEnded(engine::Touch* touch) override;
    void dTouchCancelled(engine::Touch* touch) override;
    void onExit() override;

private:
    bool isTouchSource() const override { return true; }

    TouchSlop m_slop;
    RefPtr<engine::Touch> m_pTrackedTouch;
};
