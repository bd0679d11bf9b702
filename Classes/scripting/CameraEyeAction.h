#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Camera.h"

// Moves the eye of the node's camera by `delta` over the action. Other changes of the eye while it runs carry over.
class CameraEyeAction : public engine::IntervalAction {
public:
    // Unless relative, the eye it starts from is added to the delta.
    static CameraEyeAction* create(float duration, bool relative, engine::Vector3 eye);
    CameraEyeAction(float duration, bool relative, engine::Vector3 eye)
        : IntervalAction(duration), m_delta(eye), m_relative(relative) {}

    // In place of the camera's eye at the start.
    void setStart(engine::Vector3 eye);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vector3 m_delta, m_start, m_previous;
    bool m_relative, m_startGiven = false;
};
