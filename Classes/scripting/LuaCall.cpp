/*
 * Forwards calls by function id to the current script engine: push the function's arguments, call
 * `runLuaFunction`, then, if the answer was not converted, read it and drop it with
 * `finishRunLuaFunction`.
 */
#include "scripting/LuaCall.h"

#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"

engine::ScriptEngine* sharedEngine() { return engine::ScriptEngine::current(); }

lua_State* luaStateForEngine(engine::ScriptEngine*) { return sharedEngine()->state(); }

bool pushLuaFunction(int id) { return sharedEngine()->pushHandler(id); }

int runLuaFunction(int id, int argCount, bool convertResult) {
    engine::ScriptEngine* scripts = sharedEngine();
    scripts->callHandler(id, argCount);
    return convertResult ? scripts->popResult() : 0;
}

void finishRunLuaFunction(lua_State* state) { lua_pop(state, 1); }
