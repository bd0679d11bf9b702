/*
 * Changes a node's position, scale, rotation, opacity or color over time. PairTween fixes the
 * course for paired values: read() and then endFor() at the start, write() at each update. A
 * subclass supplies the access to the node and, where the argument is not itself the end, its own
 * endFor(). The other actions derive from IntervalAction directly and keep whatever start state
 * they need.
 */
#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Base of the actions that take a pair of a node's values from what they are at the start to an end.
class PairTween : public IntervalAction {
public:
    PairTween(float duration, Point argument) : IntervalAction(duration), m_argument(argument) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // read() and write() must use the same two properties in the same order, since update blends x
    // with x and y with y.
    virtual Point read() const = 0;
    virtual void write(Point value) = 0;
    // Called once per start with what read() returned. By default the argument is the end itself.
    virtual Point endFor(Point) const { return m_argument; }

    // Its meaning is up to endFor(): the end by default, a factor in ScaleBy, an offset in
    // RotateBy.
    Point m_argument;

private:
    // Filled by startWithTarget, so update must not run before it.
    Point m_from, m_to;
};

class MoveTo : public PairTween {
public:
    using PairTween::PairTween;
    static MoveTo* create(float duration, Point position) { return construct<MoveTo>(duration, position); }

private:
    Point read() const override;
    void write(Point value) override;
};

// Adds to whatever else moves the node meanwhile.
class MoveBy : public IntervalAction {
public:
    MoveBy(float duration, Point distance) : IntervalAction(duration), m_distance(distance) {}
    static MoveBy* create(float duration, Point distance) { return construct<MoveBy>(duration, distance); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // m_origin is where the move would have begun, given all other movement so far. m_written is
    // the position last set; the next update compares the node with it to find that movement.
    Point m_distance, m_origin, m_written;
};

class ScaleTo : public PairTween {
public:
    using PairTween::PairTween;
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float x, float y) { return construct<ScaleTo>(duration, Point(x, y)); }

private:
    Point read() const override;
    void write(Point value) override;
};

// Multiplies the scale found at each start: factor 2 takes 1.5 to 3, and starting again takes 3 to
// 6.
class ScaleBy : public ScaleTo {
public:
    using ScaleTo::ScaleTo;
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float x, float y) { return construct<ScaleBy>(duration, Point(x, y)); }

private:
    Point endFor(Point start) const override { return {start.x * m_argument.x, start.y * m_argument.y}; }
};

// Degrees, clockwise.
class RotateBy : public PairTween {
public:
    using PairTween::PairTween;
    static RotateBy* create(float duration, float angle) { return construct<RotateBy>(duration, Point(angle, angle)); }

private:
    Point read() const override;
    void write(Point value) override;
    Point endFor(Point start) const override { return start + m_argument; }
};

// Takes the shorter way round.
class RotateTo : public RotateBy {
public:
    using RotateBy::RotateBy;
    static RotateTo* create(float duration, float angle) { return construct<RotateTo>(duration, Point(angle, angle)); }

private:
    // Only the end differs from RotateBy. It may lie outside 0 to 360: a node at 350 sent to 10
    // ends at 370.
    Point endFor(Point start) const override;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), m_to(opacity) {}
    static FadeTo* create(float duration, std::uint8_t opacity) { return construct<FadeTo>(duration, opacity); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t m_from = 0, m_to;
};

// From fully transparent to opaque, whatever the node's opacity was.
class FadeIn : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    static FadeIn* create(float duration) { return construct<FadeIn>(duration); }
    void update(float t) override;
};

// From opaque to fully transparent, whatever the node's opacity was.
class FadeOut : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    static FadeOut* create(float duration) { return construct<FadeOut>(duration); }
    void update(float t) override;
};

// Blends red, green and blue separately, from the color found at the start.
class TintTo : public IntervalAction {
public:
    TintTo(float duration, Color3B color) : IntervalAction(duration), m_to(color) {}
    static TintTo* create(float duration, Color3B color) { return construct<TintTo>(duration, color); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_from, m_to;
};

}  // namespace engine
