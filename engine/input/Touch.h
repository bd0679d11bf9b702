#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

// One finger, from touching the screen to leaving it. Locations are world points.
class Touch : public Object {
public:
    Touch(int id, Point location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int getID() const { return m_id; }
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }
    // False once the finger has left.
    bool isDown() const { return m_down; }

private:
    friend class TouchDispatcher;

    int m_id;
    Point m_start, m_previous, m_location;
    bool m_down = true;
};

// Whoever answers true to the beginning of a touch hears the rest of it.
class TouchDelegate {
public:
    virtual bool ccTouchBegan(Touch* touch) = 0;
    virtual void ccTouchMoved(Touch*) {}
    virtual void ccTouchEnded(Touch*) {}
    virtual void ccTouchCancelled(Touch*) {}
    // A turn of the mouse wheel over `location`, to be taken as a drag of `distance`. True when it was taken, so that
    // no delegate after this one hears it.
    virtual bool ccWheel(Point /*location*/, Point /*distance*/) { return false; }

protected:
    virtual ~TouchDelegate() = default;
};

}  // namespace engine
