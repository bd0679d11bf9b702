#pragma once

#include "engine/action/Action.h"

// Calls a script's function with ("start", node), then each frame with (progress, node).
class LuaCallFuncInterval : public engine::IntervalAction {
public:
    LuaCallFuncInterval(float duration, int id) : IntervalAction(duration), m_id(id) {}
    static LuaCallFuncInterval* create(float duration, int id) {
        return engine::construct<LuaCallFuncInterval>(duration, id);
    }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    int m_id;
};
