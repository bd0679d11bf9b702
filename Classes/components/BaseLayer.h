#pragma once

#include "components/DTouchDelegate.h"
#include "components/Observing.h"

// A layer that passes the touches it gets on to the nodes below it.
class BaseLayer : public engine::Layer, public DTouchDelegate, public Observing {
public:
    BaseLayer() { m_pRootNode = this; }
    static BaseLayer* create() { return engine::make<BaseLayer>(); }

    // Switches engine touch off on every layer below `node`, so that none hears a touch twice.
    static void setChildrenTouchDisable(engine::Node* node);

    // A child of a screen takes every touch that reaches it, inside its content or not.
    void setTakesEveryTouch(bool takes) { m_takesEveryTouch = takes; }
    bool takesEveryTouch() const { return m_takesEveryTouch && isVisible(); }
    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;

    bool ccTouchBegan(engine::Touch* touch) override { return dTouchBegan(touch); }
    void ccTouchMoved(engine::Touch* touch) override { dTouchMoved(touch); }
    void ccTouchEnded(engine::Touch* touch) override { dTouchEnded(touch); }
    void ccTouchCancelled(engine::Touch* touch) override { dTouchCancelled(touch); }
    bool ccWheel(engine::Point location, engine::Point distance) override { return dWheel(location, distance); }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

private:
    bool m_takesEveryTouch = false;
};
