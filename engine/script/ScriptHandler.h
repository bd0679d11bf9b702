#pragma once

#include <utility>

#include "engine/script/ScriptEngine.h"

namespace engine {

// Owns the id of a script's function, and frees it when replaced or destroyed.
class ScriptHandler {
public:
    ScriptHandler() = default;
    ScriptHandler(const ScriptHandler&) = delete;
    ~ScriptHandler() { reset(); }

    void reset(int id = 0) {
        if (ScriptEngine* scripts = engine(); scripts && id != m_id) scripts->removeHandler(m_id);
        m_id = id;
    }
    int id() const { return m_id; }
    // The engine to call it with; null when there is nothing to call.
    ScriptEngine* engine() const { return m_id ? ScriptEngine::current() : nullptr; }

private:
    int m_id = 0;
};

}  // namespace engine
