#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RefPtr.h"

struct lua_State;

namespace engine {

class ScriptLimits;

// The Lua state and the calls into it. Main thread only.
//
// Native code keeps a script's function as an id. Ids are never reused, not even by a later engine, so whatever still
// holds one after a purge calls nothing. Script errors never reach native code: they go to the global
// "__G__TRACKBACK__" when the scripts define it, and otherwise to the log, with a traceback.
//
// A script may call native code that calls scripts again, and so on; those calls nest at most `kMostNestedCalls`
// deep, as Lua bounds its own C calls. The call past the bound fails with a script error. Then, so that a handler that
// calls itself back several times over still ends soon, every call gives nil at once until the outermost call is
// reached again, and the functions that were under way do until it has returned. The same happens to a call that runs
// past the scripts' time budget, and the calls under it; their heap and native stack are bounded too (ScriptLimits.h).
class ScriptEngine : public Object {
public:
    using Function = int (*)(lua_State*);
    // The script type of every engine object, and the base of their other types.
    static constexpr const char* kObjectType = "Object";
    static constexpr int kMostNestedCalls = 200;

    // Null until `defaultEngine` has made one, and after a purge.
    static ScriptEngine* current();
    static ScriptEngine* defaultEngine();
    // Safe inside a script's call: the state closes once that has returned.
    static void purge();
    // The engine that owns a state or one of its coroutines.
    static ScriptEngine* of(lua_State* state);

    ScriptEngine();
    ~ScriptEngine() override;

    lua_State* state() const { return m_state; }
    const ScriptLimits& limits() const { return *m_limits; }

    // The searcher goes right behind the preload searcher.
    void addLoader(Function searcher);
    // Both give 0, or Lua's status after an error.
    int executeString(const std::string& code);
    int executeScriptFile(const std::string& module);

    // The id of the function at `index`; 0 when it is no function.
    static int addHandler(lua_State* state, int index);
    void removeHandler(int id);
    bool hasHandler(int id) const;
    // Pushes nothing when the id names no function.
    bool pushHandler(int id) const;

    void pushNil();
    void pushInt(int value);
    void pushFloat(float value);
    void pushBoolean(bool value);
    void pushString(std::string_view text);
    void pushObject(Object* object, const char* type = kObjectType);
    void clean();

    // Calls the function with the arguments that were pushed, then empties the stack. Gives its answer as a number.
    int executeFunction(int id, int argCount);
    // Calls the function with the event's name, and with the sender when there is one.
    int executeEvent(int id, std::string_view name, Object* sender = nullptr, const char* type = kObjectType);

    // Replaces the arguments by exactly one value: the function's answer, or nil when it is missing or fails.
    void callHandler(int id, int argCount);
    // Pops a number, or a boolean as 0 or 1; anything else gives 0.
    int popResult();

private:
    // Replaces a function and its arguments by one value. Strings and files run with an id of 0.
    int protectedCall(int argCount, int id = 0);
    bool isRefused(int id) const;
    void reportOverBudget(int id);

    lua_State* m_state;
    std::unique_ptr<ScriptLimits> m_limits;
    std::string m_callName;    // of the string or module that runs with an id of 0
    std::vector<int> m_calls;  // the ids of the calls under way, the outermost first
    bool m_refusingAll = false;
    std::vector<int> m_refused;
};

}  // namespace engine
