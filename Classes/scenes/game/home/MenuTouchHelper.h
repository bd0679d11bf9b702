#pragma once

#include "engine/input/Touch.h"
#include "utils/Core.h"

// While enabled, waits for one touch outside a rectangle and posts the global "home menu nav". It claims no touch.
class MenuTouchHelper : public engine::Object, public engine::TouchDelegate {
public:
    static MenuTouchHelper* create() { return engine::construct<MenuTouchHelper>(); }

    // In world points.
    const engine::Rect& getRect() const { return m_rect; }
    void setRect(const engine::Rect& rect) { m_rect = rect; }
    void setEnabled(bool enabled);

    bool ccTouchBegan(engine::Touch* touch) override;

private:
    engine::Rect m_rect;
    bool m_enabled = false;
};
