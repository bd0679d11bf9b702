/*
 * Passes an interval action's start and progress to a script function, asking for the current
 * engine at each call, so that without one the script's part is skipped.
 */
#include "scripting/LuaCallFuncInterval.h"

#include "engine/scene/Node.h"
#include "engine/script/ScriptEngine.h"

void LuaCallFuncInterval::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    if (auto* scripts = engine::ScriptEngine::current()) scripts->executeEvent(m_id, "start", target, "Node");
}

void LuaCallFuncInterval::update(float t) {
    if (auto* scripts = engine::ScriptEngine::current()) {
        scripts->pushFloat(t);
        scripts->pushObject(m_target, "Node");
        scripts->executeFunction(m_id, 2);
    }
}
