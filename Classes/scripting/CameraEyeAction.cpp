/*
 * Moves the eye in a straight line from m_start, by m_delta times the progress.
 */
#include "scripting/CameraEyeAction.h"

#include "engine/scene/Node.h"

CameraEyeAction* CameraEyeAction::create(float duration, bool relative, engine::Vector3 eye) {
    return engine::construct<CameraEyeAction>(duration, relative, eye);
}

void CameraEyeAction::setStart(engine::Vector3 eye) {
    m_start = eye;
    m_startGiven = true;
}

void CameraEyeAction::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    engine::Vector3 eye = target->getCameraEye();
    if (!m_relative) m_delta = m_delta + eye;
    m_previous = eye;
    if (!m_startGiven) m_start = eye;
}

void CameraEyeAction::update(float t) {
    if (!m_target) return;
    // Takes in what others changed since the last step. With start 0 and delta 10 the eye is 5 at
    // t 0.5; if it is then moved to 7, the start becomes 2 and the end 12.
    m_start = m_start + (m_target->getCameraEye() - m_previous);
    engine::Vector3 eye = m_start + m_delta * t;
    m_target->setCameraEye(eye);
    m_previous = eye;
}
