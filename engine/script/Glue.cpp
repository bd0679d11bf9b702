#include "engine/script/Glue.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptObjects.h"

namespace {

// Whether the library knows the type as the engine's base object or one derived from it.
bool isObjectType(lua_State* state, const char* type) {
    std::string_view name = type;
    if (name.starts_with("const ")) name.remove_prefix(6);
    if (name == ScriptEngine::kObjectType) return true;
    luaL_getmetatable(state, std::string(name).c_str());
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_super");
    lua_pushvalue(state, -2);
    lua_rawget(state, -2);
    bool derived = false;
    if (lua_istable(state, -1)) {
        lua_getfield(state, -1, ScriptEngine::kObjectType);
        derived = lua_toboolean(state, -1);
        lua_pop(state, 1);
    }
    lua_pop(state, 3);
    return derived;
}

int refuse(int index, const char* type, tolua_Error* error) {
    error->index = index;
    error->array = 0;
    error->type = type;
    return 0;
}

}  // namespace

void tarv_pushusertype(lua_State* state, void* value, const char* type) {
    if (value && isObjectType(state, type)) {
        // A bound engine class has Object as its first base, at the same address.
        pushScriptObject(state, static_cast<Object*>(value), type);
    } else {
        tolua_pushusertype(state, value, type);
    }
}

void tarv_pushbaseview(lua_State* state, void* view, const char* type) {
    tolua_pushusertype(state, view, type);
    addScriptView(state, 1, -1);
}

void tarv_register_gc(lua_State* state, int index) {
    tolua_register_gc(state, index);
    ownScriptValue(state, index);
}

void tarv_misplacedbase(const char* type) {
    logError("The bindings of {} need its first base first: scripts would reach it at the wrong address", type);
}

void tarv_setcollector(lua_State* state, const char* type, lua_CFunction collector) {
    for (std::string name : {std::string(type), "const " + std::string(type)}) {
        luaL_getmetatable(state, name.c_str());
        if (lua_istable(state, -1)) {
            lua_pushstring(state, ".collector");
            lua_pushcfunction(state, collector);
            lua_rawset(state, -3);
        }
        lua_pop(state, 1);
    }
}

int tarv_isobject(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < std::abs(index)) return 1;
    if (lua_isnil(state, index)) return def ? 1 : refuse(index, type, error);
    if (!tolua_isusertype(state, index, type, def, error)) return 0;
    return tolua_tousertype(state, index, nullptr) ? 1 : refuse(index, type, error);
}

int tarv_isstring(lua_State* state, int index, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < std::abs(index)) return 1;
    if (lua_isnil(state, index) && !def) return refuse(index, "string", error);
    return tolua_isstring(state, index, def, error);
}

int tarv_isfunction(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < std::abs(index)) return 1;
    return lua_isfunction(state, index) ? 1 : refuse(index, type, error);
}

LUA_FUNCTION tarv_tofunction(lua_State* state, int index, int def) {
    return lua_gettop(state) < std::abs(index) ? def : ScriptEngine::addHandler(state, index);
}
