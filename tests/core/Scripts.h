#pragma once

#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "tests/support/Support.h"

namespace test {

// The state of the engine, with the whole of the debug library, which content scripts do not get, for the tests' own
// looks at the registry.
inline lua_State* scriptState() {
    lua_State* state = engine::ScriptEngine::defaultEngine()->state();
    lua_getglobal(state, "debug");
    lua_getfield(state, -1, "getregistry");
    const bool whole = lua_isfunction(state, -1);
    lua_pop(state, 2);
    if (!whole) {
        luaopen_debug(state);
        lua_pop(state, 1);
    }
    return state;
}

// The value of a Lua expression, as text.
inline std::string evaluate(const std::string& expression) {
    lua_State* state = scriptState();
    EXPECT_EQ(luaL_dostring(state, ("return tostring((" + expression + "))").c_str()), 0);
    std::string text = lua_tostring(state, -1);
    lua_pop(state, 1);
    return text;
}

// The id of the function that a Lua expression gives.
inline int handler(const std::string& expression) {
    lua_State* state = scriptState();
    EXPECT_EQ(luaL_dostring(state, ("return " + expression).c_str()), 0);
    int id = engine::ScriptEngine::addHandler(state, -1);
    lua_pop(state, 1);
    return id;
}

inline void declareType(const char* type, const char* base = engine::ScriptEngine::kObjectType) {
    lua_State* state = scriptState();
    tolua_usertype(state, type);
    tolua_beginmodule(state, nullptr);
    tolua_cclass(state, type, type, base, nullptr);
    tolua_endmodule(state);
}

}  // namespace test
