#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node of window size, placed by its bottom left corner, that can hear touches and keys while it is on stage. Its
// handlers may also be called directly, with touch switched off.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
    bool init();

    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    // Registers at the touch priority, swallowing.
    virtual void registerWithTouchDispatcher();
    bool ccTouchBegan(Touch*) override { return true; }

    bool isKeypadEnabled() const { return m_keypadEnabled; }
    void setKeypadEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

private:
    void updateTouchRegistration(bool onStage);
    void updateKeypadRegistration(bool onStage);

    int m_touchPriority = 0;
    bool m_touchEnabled = false, m_keypadEnabled = false;
};

}  // namespace engine
