#include "engine/script/ScriptObjects.h"

#include <vector>

#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"

namespace engine {
namespace {

// Object address to value. Strong, so that fields which a script adds to a value last as long as the object.
constexpr const char* kValuesKey = "engine.objects";

int lastScriptId = 0;

// More than one only while a purged state finishes its last call.
std::vector<lua_State*>& openStates() {
    static auto& states = *new std::vector<lua_State*>;
    return states;
}

void eraseKey(lua_State* state, void* key) {
    lua_pushlightuserdata(state, key);
    lua_pushnil(state);
    lua_rawset(state, -3);
}

void voidValue(lua_State* state, Object* object) {
    int top = lua_gettop(state);
    lua_checkstack(state, 6);
    lua_getfield(state, LUA_REGISTRYINDEX, kValuesKey);
    lua_pushlightuserdata(state, object);
    lua_rawget(state, -2);
    if (auto* box = static_cast<void**>(lua_touserdata(state, -1))) {
        *box = nullptr;
        // The binding library must not hand this value to the next object at the same address.
        lua_getmetatable(state, -1);
        lua_pushstring(state, "tolua_ubox");
        lua_rawget(state, -2);
        if (!lua_istable(state, -1)) lua_getfield(state, LUA_REGISTRYINDEX, "tolua_ubox");
        eraseKey(state, object);
        lua_settop(state, top + 1);
        eraseKey(state, object);
    }
    lua_settop(state, top);
}

void onObjectDeath(Object* object) {
    for (lua_State* state : openStates()) voidValue(state, object);
}

bool isRegistered(lua_State* state, const char* type) {
    luaL_getmetatable(state, type);
    bool registered = lua_istable(state, -1);
    lua_pop(state, 1);
    return registered;
}

}  // namespace

void openScriptObjects(lua_State* state) {
    int top = lua_gettop(state);
    tolua_open(state);
    tolua_usertype(state, ScriptEngine::kObjectType);
    tolua_module(state, nullptr, 0);
    tolua_beginmodule(state, nullptr);
    tolua_cclass(state, ScriptEngine::kObjectType, ScriptEngine::kObjectType, "", nullptr);
    tolua_endmodule(state);
    lua_newtable(state);
    lua_setfield(state, LUA_REGISTRYINDEX, kValuesKey);
    lua_settop(state, top);

    openStates().push_back(state);
    Object::setScriptDeathHook(onObjectDeath);
}

void closeScriptObjects(lua_State* state) { std::erase(openStates(), state); }

void pushScriptObject(lua_State* state, Object* object, const char* type) {
    if (!object) return lua_pushnil(state);
    if (!object->scriptId()) object->setScriptId(++lastScriptId);
    tolua_pushusertype(state, object, isRegistered(state, type) ? type : ScriptEngine::kObjectType);

    lua_getfield(state, LUA_REGISTRYINDEX, kValuesKey);
    lua_pushlightuserdata(state, object);
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

void* toScriptValue(lua_State* state, int index, const char* type) {
    if (index < 0) index += lua_gettop(state) + 1;
    tolua_Error error;
    bool fits = lua_isuserdata(state, index) && tolua_isusertype(state, index, type, 0, &error);
    return fits ? tolua_tousertype(state, index, nullptr) : nullptr;
}

Object* toScriptObject(lua_State* state, int index) {
    return static_cast<Object*>(toScriptValue(state, index, ScriptEngine::kObjectType));
}

}  // namespace engine
