#pragma once

#include "engine/scene/Layer.h"

// A layer that follows the finger. Once it moves, the buttons on it are cancelled.
class DDraggingView : public engine::Layer {
public:
    static DDraggingView* create(engine::Size size = {200, 200}) { return engine::make<DDraggingView>(size); }
    bool init(engine::Size size = {200, 200}) { return initWithContentSize(size); }
    bool initWithContentSize(engine::Size size) {
        setContentSize(size);
        return true;
    }

    bool ccTouchBegan(engine::Touch* touch) override {
        return isVisible() && worldBoundingBox().containsPoint(touch->getLocation());
    }
    void ccTouchMoved(engine::Touch* touch) override { setPosition(getPosition() + touch->getDelta()); }
};
