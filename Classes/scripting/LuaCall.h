#pragma once

struct lua_State;
namespace engine {
class ScriptEngine;
}

// The game's own way to call a script's function. Unlike the engine's it leaves the rest of the stack alone, so it may
// be used while a binding is running. Apart from `sharedEngine`, these need a current script engine.

engine::ScriptEngine* sharedEngine();
lua_State* luaStateForEngine(engine::ScriptEngine* engine);

// Pushes nothing when the id names no function.
bool pushLuaFunction(int id);

// Calls the function with the arguments that were pushed. With `convertResult` it gives the answer as a number.
// Without, the answer (nil after a failure) stays on the stack until `finishRunLuaFunction`.
int runLuaFunction(int id, int argCount, bool convertResult);
void finishRunLuaFunction(lua_State* state);
