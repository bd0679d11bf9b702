/*
 * Keeps one Lua state and carries native calls into it. Functions sit in a registry table under
 * integer ids; a caller pushes arguments, `callHandler` slips the function beneath them, and
 * `protectedCall` runs it and leaves one value, which `popResult` turns into an int. Strings and
 * modules take the same way with an id of 0. `m_calls`, `m_refused` and the limits decide which
 * calls are turned away before they reach Lua.
 */
#include "engine/script/ScriptEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptLimits.h"
#include "engine/script/ScriptModules.h"
#include "engine/script/ScriptObjects.h"

// The engine's own bindings, generated from bindings/Engine.pkg.
int tolua_Engine_open(lua_State* state);

namespace engine {
namespace {

// Registry fields: the engine's pointer, which leads from a state back to it, and the table from
// id to function.
constexpr const char* kEngineKey = "engine.self";
constexpr const char* kHandlersKey = "engine.handlers";
constexpr const char* kScriptErrorHandler = "__G__TRACKBACK__";

// Counted up before use, so the first id is 1 and 0 stays free for "no function". It lives outside
// the engine so that a new one goes on counting.
int lastHandlerId = 0;

// An error value may be a table or nil, for which `lua_tostring` gives null; the type's name
// stands in for it.
const char* describe(lua_State* state, int index) {
    return lua_isstring(state, index) ? lua_tostring(state, index) : luaL_typename(state, index);
}

// Runs as the error handler, before the stack unwinds, so the traceback still shows where the
// error arose. Level 1 leaves out this function itself.
int logWithTraceback(lua_State* state) {
    luaL_traceback(state, state, describe(state, 1), 1);
    logError("Script error: {}", lua_tostring(state, -1));
    return 1;
}

// Called in place of the refused function, so that the error arises inside the protected call and
// reaches the error handler like a script's own.
int refuseNesting(lua_State* state) {
    return luaL_error(state, "calls into scripts nested more than %d deep", ScriptEngine::kMostNestedCalls);
}

int refuseDeepStack(lua_State* state) {
    return luaL_error(state, "stack overflow (calls into scripts through native functions)");
}

// Goes through the global `tostring`, so `__tostring` counts: `print(1, nil)` logs "1", a tab and
// "nil".
int print(lua_State* state) {
    ScriptLimits::checkStack(state);
    std::string line;
    for (int index = 1, count = lua_gettop(state); index <= count; ++index) {
        lua_getglobal(state, "tostring");
        lua_pushvalue(state, index);
        lua_call(state, 1, 1);
        line.append(index > 1 ? "\t" : "").append(describe(state, -1));
        lua_pop(state, 1);
    }
    logInfo("{}", line);
    return 0;
}

}  // namespace

ScriptEngine* ScriptEngine::current() { return singletonSlot<ScriptEngine>(); }

ScriptEngine* ScriptEngine::defaultEngine() { return singleton<ScriptEngine>(); }

void ScriptEngine::purge() {
    ScriptEngine* engine = current();
    if (!engine) return;
    // The empty table makes all ids dead at once, even when a call under way keeps the engine
    // alive past the reset.
    lua_newtable(engine->m_state);
    lua_setfield(engine->m_state, LUA_REGISTRYINDEX, kHandlersKey);
    singletonSlot<ScriptEngine>().reset();
}

// Coroutines share the registry of their main state, so either leads to the engine. Null when the
// field is not set.
ScriptEngine* ScriptEngine::of(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, kEngineKey);
    auto* engine = static_cast<ScriptEngine*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return engine;
}

ScriptEngine::ScriptEngine() : m_state(luaL_newstate()) {
    openScriptLibraries(m_state);
    m_limits = std::make_unique<ScriptLimits>(m_state);
    lua_pushlightuserdata(m_state, this);
    lua_setfield(m_state, LUA_REGISTRYINDEX, kEngineKey);
    lua_newtable(m_state);
    lua_setfield(m_state, LUA_REGISTRYINDEX, kHandlersKey);
    // Has to follow the libraries, which set Lua's own `print`.
    lua_register(m_state, "print", print);
    openScriptObjects(m_state);
    tolua_Engine_open(m_state);
    addLoader(searchPlainModule);
}

ScriptEngine::~ScriptEngine() {
    // `m_limits` is destroyed only after this body, when the state is gone, so what it has to do
    // with the state must happen here.
    m_limits->close();
    closeScriptObjects(m_state);
    lua_close(m_state);
}

void ScriptEngine::addLoader(Function searcher) {
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "loaders");
    // Shifts from the back so that no searcher is overwritten: {preload, A} becomes {preload, new,
    // A}. The one added last is thus asked first after preload.
    for (int index = static_cast<int>(lua_objlen(m_state, -1)); index >= 2; --index) {
        lua_rawgeti(m_state, -1, index);
        lua_rawseti(m_state, -2, index + 1);
    }
    lua_pushcfunction(m_state, searcher);
    lua_rawseti(m_state, -2, 2);
    lua_pop(m_state, 2);
}

int ScriptEngine::executeString(const std::string& code) {
    int status = luaL_loadbuffer(m_state, code.data(), code.size(), code.c_str());
    if (status == 0) {
        interpretOnly(m_state);
        m_callName = "the script \"" + code.substr(0, 60) + "\"";
        status = protectedCall(0);
    } else {
        logError("Script error: {}", describe(m_state, -1));
    }
    // One value is left on either path: the load's error message or the call's result.
    lua_pop(m_state, 1);
    return status;
}

int ScriptEngine::executeScriptFile(const std::string& module) {
    lua_getglobal(m_state, "require");
    pushString(module);
    m_callName = "the module " + module;
    int status = protectedCall(1);
    lua_pop(m_state, 1);
    return status;
}

int ScriptEngine::addHandler(lua_State* state, int index) {
    if (!lua_isfunction(state, index)) return 0;
    // Copied first, while a negative `index` still counts from the caller's top. A function added
    // twice gets two ids, each removed on its own.
    lua_pushvalue(state, index);
    lua_getfield(state, LUA_REGISTRYINDEX, kHandlersKey);
    lua_insert(state, -2);
    lua_rawseti(state, -2, ++lastHandlerId);
    lua_pop(state, 1);
    return lastHandlerId;
}

// An id that is unknown or already removed changes nothing. A function removed during its own call
// runs on, as the Lua stack still holds it.
void ScriptEngine::removeHandler(int id) {
    lua_getfield(m_state, LUA_REGISTRYINDEX, kHandlersKey);
    lua_pushnil(m_state);
    lua_rawseti(m_state, -2, id);
    lua_pop(m_state, 1);
}

bool ScriptEngine::hasHandler(int id) const {
    if (!pushHandler(id)) return false;
    lua_pop(m_state, 1);
    return true;
}

bool ScriptEngine::pushHandler(int id) const {
    lua_getfield(m_state, LUA_REGISTRYINDEX, kHandlersKey);
    lua_rawgeti(m_state, -1, id);
    lua_remove(m_state, -2);
    if (lua_isfunction(m_state, -1)) return true;
    lua_pop(m_state, 1);
    return false;
}

void ScriptEngine::pushNil() { lua_pushnil(m_state); }

void ScriptEngine::pushInt(int value) { lua_pushinteger(m_state, value); }

void ScriptEngine::pushFloat(float value) { lua_pushnumber(m_state, value); }

void ScriptEngine::pushBoolean(bool value) { lua_pushboolean(m_state, value); }

void ScriptEngine::pushString(std::string_view text) { lua_pushlstring(m_state, text.data(), text.size()); }

void ScriptEngine::pushObject(Object* object, const char* type) { pushScriptObject(m_state, object, type); }

// Inside a native function that a script called, this empties that function's own frame, arguments
// included, so read those before calling a handler.
void ScriptEngine::clean() { lua_settop(m_state, 0); }

int ScriptEngine::executeFunction(int id, int argCount) {
    callHandler(id, argCount);
    int result = popResult();
    clean();
    return result;
}

int ScriptEngine::executeEvent(int id, std::string_view name, Object* sender, const char* type) {
    pushString(name);
    if (sender) pushObject(sender, type);
    return executeFunction(id, sender ? 2 : 1);
}

void ScriptEngine::callHandler(int id, int argCount) {
    if (pushHandler(id)) {
        // With two arguments the stack is a, b, f; inserting f at -3 gives f, a, b, the order that
        // a call needs.
        lua_insert(m_state, -argCount - 1);
        protectedCall(argCount, id);
    } else {
        lua_pop(m_state, argCount);
        lua_pushnil(m_state);
    }
}

int ScriptEngine::popResult() {
    int result = lua_isboolean(m_state, -1) && lua_toboolean(m_state, -1);
    // The type is tested since `lua_tonumber` also converts strings: "5" gives 0. The clamp keeps
    // the cast defined: 3.9 gives 3, and 1e12 gives INT_MAX.
    if (double number = lua_tonumber(m_state, -1); lua_type(m_state, -1) == LUA_TNUMBER && !std::isnan(number)) {
        result = static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
    }
    lua_pop(m_state, 1);
    return result;
}

bool ScriptEngine::isRefused(int id) const {
    return m_refusingAll || (id != 0 && std::ranges::find(m_refused, id) != m_refused.end());
}

int ScriptEngine::protectedCall(int argCount, int id) {
    // The function's own index, which the handler takes over. With a function at 1 and arguments
    // at 2 and 3, the handler lands at 1, the function at 2, and the result at 2 until the handler
    // is removed.
    int errorHandler = lua_gettop(m_state) - argCount;
    lua_pushstring(m_state, kScriptErrorHandler);
    // A raw read, as a metatable on the globals could raise an error here, outside any protected
    // call.
    lua_rawget(m_state, LUA_GLOBALSINDEX);
    if (!lua_isfunction(m_state, -1)) {
        lua_pop(m_state, 1);
        lua_pushcfunction(m_state, logWithTraceback);
    }
    lua_insert(m_state, errorHandler);

    // A purge during the call drops the singleton's reference; this one keeps the state open until
    // the call is done.
    retain();
    int status = LUA_ERRRUN;
    if (isRefused(id) || m_limits->isOverBudget()) {
        lua_pop(m_state, argCount + 1);
    } else {
        const bool deep = ScriptLimits::isStackShort();
        // With 200 calls under way, the next is refused. Its id joins theirs in `m_refused`, and
        // the refusing function takes its place on the stack.
        if (m_calls.size() == kMostNestedCalls || deep) {
            m_refusingAll = true;
            m_refused = m_calls;
            m_refused.push_back(id);
            lua_pushcfunction(m_state, deep ? refuseDeepStack : refuseNesting);
            lua_replace(m_state, errorHandler + 1);
        }
        m_calls.push_back(id);
        m_limits->enterCall();
        status = lua_pcall(m_state, argCount, 1, errorHandler);
        const bool overBudget = m_limits->isOverBudget();
        const bool ranOver = m_limits->leaveCall();
        m_calls.pop_back();
        // Once only the outermost call is left, other functions run again; those in `m_refused`
        // wait until it has returned too.
        if (m_calls.size() <= 1) m_refusingAll = false;
        if (m_calls.empty()) m_refused.clear();
        if (status != 0) {
            // Lua runs the error handler for LUA_ERRRUN, but not when memory runs out or the
            // handler itself fails, so those are logged here.
            if (status != LUA_ERRRUN && !overBudget) logError("Script error: {}", describe(m_state, -1));
            lua_pop(m_state, 1);
        }
        // The result may already lie on top, so the report must leave the stack as it found it.
        if (ranOver) reportOverBudget(id);
    }
    if (status != 0) lua_pushnil(m_state);
    lua_remove(m_state, errorHandler);
    // After a purge inside the call, the caller still has a result to read.
    this == current() ? release() : autorelease();
    return status;
}

// Logged plainly, since the scripts' trace handler could not run in the call; then handed to it in a call of its own.
// A function that ran over is not called again, so that one which the game calls at each frame or tap cannot hold it
// up each time.
void ScriptEngine::reportOverBudget(int id) {
    std::string call = m_callName;
    if (id != 0) {
        call = "the function of id " + std::to_string(id);
        lua_Debug where{};
        // The ">" makes `lua_getinfo` pop the function. This has to come before the id is removed,
        // after which it finds nothing.
        if (pushHandler(id) && lua_getinfo(m_state, ">S", &where)) {
            call += std::string(" (") + where.short_src + ":" + std::to_string(where.linedefined) + ")";
        }
    }
    if (id != 0) removeHandler(id);
    const std::string message = call + " ran past the scripts' budget of " + std::to_string(kScriptCallBudget.count()) +
                                " ms, and was ended" + (id != 0 ? ": it is called no more" : "");
    logError("Script error: {}", message);
    lua_pushstring(m_state, kScriptErrorHandler);
    lua_rawget(m_state, LUA_GLOBALSINDEX);
    if (!lua_isfunction(m_state, -1)) return lua_pop(m_state, 1);
    pushString(message);
    m_limits->enterCall();
    // An error of the trace handler is dropped, as the message is already in the log.
    if (lua_pcall(m_state, 1, 0, 0) != 0) lua_pop(m_state, 1);
    m_limits->leaveCall();
}

}  // namespace engine
