#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widget/MenuItem.h"

namespace engine {

// Lets a finger press the menu items among its children. Like every widget it starts with touch switched off, for a
// parent to hand touches to it.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    static Menu* createWithItem(MenuItem* item) { return create(std::vector{item}); }
    bool init(const std::vector<MenuItem*>& items = {});

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The topmost visible and enabled item there, or null.
    MenuItem* itemAt(Point world);

    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    void press(MenuItem* item);
    void endTracking();

    RefPtr<Touch> m_touch;
    RefPtr<MenuItem> m_pressed;
    bool m_enabled = true;
};

}  // namespace engine
