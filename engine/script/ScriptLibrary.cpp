#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/script/Glue.h"
#include "engine/script/ScriptClasses.h"
#include "engine/script/ScriptObjects.h"

namespace engine {
namespace {

std::map<std::string, ClassTest, std::less<>>& classTests() {
    static auto& tests = *new std::map<std::string, ClassTest, std::less<>>;
    return tests;
}

// The type name of a living value of the bindings; null for a void one, for any other Lua value and for another
// library's userdata.
const char* boundType(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TUSERDATA || !lua_getmetatable(state, index)) return nullptr;
    lua_rawget(state, LUA_REGISTRYINDEX);
    // The registry keeps the name, so it outlives the pop.
    const char* type = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : nullptr;
    lua_pop(state, 1);
    return type && *static_cast<void**>(lua_touserdata(state, index)) ? type : nullptr;
}

bool isRegisteredType(lua_State* state, const char* type) {
    luaL_getmetatable(state, type);
    const bool registered = lua_istable(state, -1);
    lua_pop(state, 1);
    return registered;
}

// Whether the type named derives from that of the value at `index`.
bool derives(lua_State* state, const char* type, int index) {
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_super");
    luaL_getmetatable(state, type);
    lua_rawget(state, -2);
    bool derived = false;
    if (lua_istable(state, -1)) {
        lua_getmetatable(state, index);
        lua_rawget(state, LUA_REGISTRYINDEX);
        lua_rawget(state, -2);
        derived = lua_toboolean(state, -1);
        lua_pop(state, 1);
    }
    lua_pop(state, 2);
    return derived;
}

// tolua.cast(value, type): the value itself when it is of that type or one derived from it; an engine object as that
// more derived type when its own class is that class or derives from it; else nil.
int cast(lua_State* state) {
    const char* type = lua_type(state, 2) == LUA_TSTRING ? lua_tostring(state, 2) : nullptr;
    if (!type || !boundType(state, 1) || !isRegisteredType(state, type)) {
        lua_pushnil(state);
        return 1;
    }
    tolua_Error error;
    if (tolua_isusertype(state, 1, type, 0, &error)) {
        lua_pushvalue(state, 1);
        return 1;
    }
    std::string_view plain = type;
    if (plain.starts_with("const ")) plain.remove_prefix(6);
    Object* object = toScriptObject(state, 1);
    ClassTest test = classTestOf(plain);
    // Only toward a type derived from the value's: the object keeps one value, which must not lose its functions.
    if (object && test && test(object) && derives(state, type, 1)) {
        pushScriptObject(state, object, type);
    } else {
        lua_pushnil(state);
    }
    return 1;
}

int releaseObject(lua_State* state) {
    if (auto* object = static_cast<Object*>(tolua_tousertype(state, 1, nullptr))) object->release();
    return 0;
}

// tolua.takeownership(value): the collector destroys, or for an engine object releases, a value that the script
// made; false for one that it already would. What the game holds is not the script's to hand over.
int takeOwnership(lua_State* state) {
    const char* type = boundType(state, 1);
    if (!type) {
        lua_pushboolean(state, 0);
        return 1;
    }
    if (!isScriptMade(state, 1)) {
        return luaL_error(state, "tolua.takeownership of a %s that the script did not make: it belongs to the game",
                          type);
    }
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
    lua_pushlightuserdata(state, *static_cast<void**>(lua_touserdata(state, 1)));
    lua_rawget(state, -2);
    const bool collected = !lua_isnil(state, -1);
    lua_pop(state, 2);
    if (collected) {
        lua_pushboolean(state, 0);
        return 1;
    }
    if (!tarv_hascollector(state, type)) {
        // The library's own collector would free() what `new` made.
        if (!toScriptObject(state, 1))
            return luaL_error(state, "tolua.takeownership of a %s: it has no collector", type);
        tarv_setcollector(state, type, releaseObject);
    }
    tarv_register_gc(state, 1);
    lua_pushboolean(state, 1);
    return 1;
}

// tolua.inherit(table, object): the library's own writes into its first argument untested.
int inherit(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    luaL_checktype(state, 2, LUA_TUSERDATA);
    lua_settop(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, 2, 0);
    return 0;
}

}  // namespace

void declareClassTest(const char* type, ClassTest test) { classTests()[type] = test; }

ClassTest classTestOf(std::string_view type) {
    auto found = classTests().find(type);
    return found == classTests().end() ? nullptr : found->second;
}

void openScriptLibrary(lua_State* state) {
    lua_getglobal(state, "tolua");
    if (lua_istable(state, -1)) {
        lua_pushcfunction(state, cast);
        lua_setfield(state, -2, "cast");
        lua_pushcfunction(state, takeOwnership);
        lua_setfield(state, -2, "takeownership");
        lua_getfield(state, -1, "inherit");
        if (lua_tocfunction(state, -1) != nullptr) {
            lua_pushcclosure(state, inherit, 1);
            lua_setfield(state, -2, "inherit");
        } else {
            lua_pop(state, 1);
        }
    }
    lua_pop(state, 1);
}

}  // namespace engine
