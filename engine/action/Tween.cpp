/*
 * Interpolates node properties from a start to an end as t runs from 0 to 1. PairTween reads its
 * start pair once, asks endFor for the end and writes a blend at each update, while the fades and
 * the tint turn their blends into bytes through mix.
 */
#include "engine/action/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// The clamp keeps a t outside 0 to 1 from leaving the byte range. The fraction is cut off, so
// 127.5 becomes 127.
std::uint8_t mix(float from, float to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, t), 0.f, 255.f));
}

// The remainder lies between -180 and 180: from 350 to 10 it is 20, giving 370 rather than a turn
// of 340 degrees backwards.
float nearestTurn(float from, float to) { return from + std::remainder(to - from, 360.f); }

}  // namespace

void PairTween::startWithTarget(Node* target) {
    // The base comes first, since read() works through m_target.
    IntervalAction::startWithTarget(target);
    m_from = read();
    m_to = endFor(m_from);
}

void PairTween::update(float t) { write({std::lerp(m_from.x, m_to.x, t), std::lerp(m_from.y, m_to.y, t)}); }

Point MoveTo::read() const { return m_target->getPosition(); }

void MoveTo::write(Point value) { m_target->setPosition(value); }

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_origin = m_written = target->getPosition();
}

void MoveBy::update(float t) {
    // Moves the origin by whatever others added since the last write. With distance 100 from 0, if
    // 50 was written at half time and 60 is found, the end becomes 110.
    m_origin += m_target->getPosition() - m_written;
    m_written = m_origin + m_distance * t;
    m_target->setPosition(m_written);
}

Point ScaleTo::read() const { return {m_target->getScaleX(), m_target->getScaleY()}; }

void ScaleTo::write(Point value) {
    m_target->setScaleX(value.x);
    m_target->setScaleY(value.y);
}

Point RotateBy::read() const { return {m_target->getRotationX(), m_target->getRotationY()}; }

void RotateBy::write(Point value) {
    m_target->setRotationX(value.x);
    m_target->setRotationY(value.y);
}

Point RotateTo::endFor(Point start) const {
    return {nearestTurn(start.x, m_argument.x), nearestTurn(start.y, m_argument.y)};
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) { m_target->setOpacity(mix(m_from, m_to, t)); }

void FadeIn::update(float t) { m_target->setOpacity(mix(0, 255, t)); }

void FadeOut::update(float t) { m_target->setOpacity(mix(255, 0, t)); }

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    m_target->setColor({mix(m_from.r, m_to.r, t), mix(m_from.g, m_to.g, t), mix(m_from.b, m_to.b, t)});
}

}  // namespace engine
