/*
 * Ties engine objects to the Lua userdata that stand for them, each a box holding a native
 * address. Registry tables keyed by the object's address hold its value, strongly or, once the
 * script owns it, weakly, and the list of its views; another table marks the values that scripts
 * made. Pushing an object files its value there, and owning, viewing or deleting moves or removes
 * entries. When an object dies, the death hook goes through the open states, nulls those boxes and
 * erases the address, so that a later object at the same address starts afresh.
 */
#include "engine/script/ScriptObjects.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptClasses.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptLimits.h"

namespace engine {
namespace {

// Object address to value. Strong, so that fields which a script adds to a value last as long as the object.
constexpr const char* kValuesKey = "engine.objects";
// The same for values that the script owns and the collector destroys: weak, or they would never be collected.
constexpr const char* kOwnedKey = "engine.owned";
// Object address to the values that view it as a further base.
constexpr const char* kViewsKey = "engine.views";
// The values that the script made, as weak keys.
constexpr const char* kMadeKey = "engine.made";

// The last id given out, counted across all states. An id of 0 means that the object has none yet,
// so the first one given is 1.
int lastScriptId = 0;

// More than one only while a purged state finishes its last call.
std::vector<lua_State*>& openStates() {
    // Never destroyed, so that an object dying during static destruction still finds the list.
    static auto& states = *new std::vector<lua_State*>;
    return states;
}

void eraseKey(lua_State* state, void* key) {
    lua_pushlightuserdata(state, key);
    lua_pushnil(state);
    lua_rawset(state, -3);
}

// Voids the value at the top and forgets its address; pops it.
void voidTop(lua_State* state, void* address) {
    // The nil of a failed lookup has no box and is merely popped, so callers need not test what
    // they found.
    if (auto* box = static_cast<void**>(lua_touserdata(state, -1))) {
        *box = nullptr;
        // The binding library must not hand this value to the next object at the same address.
        lua_getmetatable(state, -1);
        // A class table may carry its own table from address to value; where it has none, the
        // registry's shared one is used.
        lua_pushstring(state, "tolua_ubox");
        lua_rawget(state, -2);
        if (!lua_istable(state, -1)) {
            lua_pop(state, 1);
            lua_getfield(state, LUA_REGISTRYINDEX, "tolua_ubox");
        }
        eraseKey(state, address);
        lua_pop(state, 2);
        // Nor collect the next object for it.
        lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
        if (lua_istable(state, -1)) eraseKey(state, address);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

// Looks in both value tables, since the object's value is in the strong one or, if the script owns
// it, in the weak one. The views come last, each voided under its own address, and then their list
// is dropped.
void voidValue(lua_State* state, Object* object) {
    int top = lua_gettop(state);
    lua_checkstack(state, 8);
    for (const char* key : {kValuesKey, kOwnedKey}) {
        lua_getfield(state, LUA_REGISTRYINDEX, key);
        lua_pushlightuserdata(state, object);
        lua_rawget(state, -2);
        voidTop(state, object);
        eraseKey(state, object);
        lua_pop(state, 1);
    }
    lua_getfield(state, LUA_REGISTRYINDEX, kViewsKey);
    lua_pushlightuserdata(state, object);
    lua_rawget(state, -2);
    if (lua_istable(state, -1)) {
        for (int index = 1, count = static_cast<int>(lua_objlen(state, -1)); index <= count; ++index) {
            lua_rawgeti(state, -1, index);
            // A view's address is that of a further base and can differ from the object's. It has
            // to be read here, because voidTop needs it as the key and nulls the box.
            void* view = lua_touserdata(state, -1) ? *static_cast<void**>(lua_touserdata(state, -1)) : nullptr;
            voidTop(state, view);
        }
    }
    lua_pop(state, 1);
    eraseKey(state, object);
    lua_settop(state, top);
}

int voidValueProtected(lua_State* state) {
    voidValue(state, static_cast<Object*>(lua_touserdata(state, 1)));
    return 0;
}

// Runs in destructors, where no error may pass: whatever the collector meets on the way is logged.
void onObjectDeath(Object* object) {
    ScriptLimits::Unfailing unfailing;
    for (lua_State* state : openStates()) {
        // An error outside a protected call would end in Lua's panic function. The object arrives
        // as light userdata at index 1, and a failure in one state does not keep the others from
        // being told.
        if (lua_cpcall(state, voidValueProtected, object) != 0) {
            logError("Script error as an object died: {}", lua_isstring(state, -1) ? lua_tostring(state, -1) : "?");
            lua_pop(state, 1);
        }
    }
}

// Pushes the table of every object's views and this object's list of them, or nil; pushes nothing and gives null
// when the value at `objectIndex` is no living engine object.
Object* pushViewsOf(lua_State* state, int objectIndex) {
    auto* object = static_cast<Object*>(toScriptValue(state, objectIndex, ScriptEngine::kObjectType));
    if (!object) return nullptr;
    lua_getfield(state, LUA_REGISTRYINDEX, kViewsKey);
    lua_pushlightuserdata(state, object);
    lua_rawget(state, -2);
    return object;
}

bool isRegistered(lua_State* state, const char* type) {
    luaL_getmetatable(state, type);
    bool registered = lua_istable(state, -1);
    lua_pop(state, 1);
    return registered;
}

}  // namespace

// Prepares a new state. `tolua_open` has to come first, because openScriptLibrary changes entries
// of the `tolua` table that it creates.
void openScriptObjects(lua_State* state) {
    int top = lua_gettop(state);
    tolua_open(state);
    openScriptLibrary(state);
    tolua_usertype(state, ScriptEngine::kObjectType);
    tolua_module(state, nullptr, 0);
    tolua_beginmodule(state, nullptr);
    tolua_cclass(state, ScriptEngine::kObjectType, ScriptEngine::kObjectType, "", nullptr);
    tolua_endmodule(state);
    for (const char* key : {kValuesKey, kOwnedKey, kViewsKey, kMadeKey}) {
        lua_newtable(state);
        lua_setfield(state, LUA_REGISTRYINDEX, key);
    }
    for (auto [key, mode] : {std::pair{kOwnedKey, "v"}, std::pair{kMadeKey, "k"}}) {
        lua_getfield(state, LUA_REGISTRYINDEX, key);
        lua_newtable(state);
        lua_pushstring(state, mode);
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
    }
    lua_settop(state, top);
    // The engine's request: a type name only, whose values are engine objects all the same.
    declareObjectType(state, "HttpRequest");

    // Listed only now that its registry tables exist, since the death hook indexes them in each
    // state of the list.
    openStates().push_back(state);
    Object::setScriptDeathHook(onObjectDeath);
}

// Makes the bindings accept values of this type wherever the object type is asked for, by entering
// the object type among its supers in `tolua_super`. That table maps a class table to a set of
// type names, and a set already there is added to, not replaced.
void declareObjectType(lua_State* state, const char* type) {
    tolua_usertype(state, type);
    // The object type needs no entry naming itself as its super.
    if (std::string_view(type) == ScriptEngine::kObjectType) return;
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_super");
    for (std::string name : {std::string(type), "const " + std::string(type)}) {
        luaL_getmetatable(state, name.c_str());
        lua_rawget(state, -2);
        if (!lua_istable(state, -1)) {
            lua_pop(state, 1);
            lua_newtable(state);
            luaL_getmetatable(state, name.c_str());
            lua_pushvalue(state, -2);
            lua_rawset(state, -4);
        }
        for (std::string super :
             {std::string("const ") + ScriptEngine::kObjectType, std::string(ScriptEngine::kObjectType)}) {
            // A const value must not pass for a mutable one: "const HttpRequest" gets only the
            // const object type as a super, while "HttpRequest" gets both.
            if (name.starts_with("const ") && !super.starts_with("const ")) continue;
            lua_pushboolean(state, 1);
            lua_setfield(state, -2, super.c_str());
        }
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

// Voids one value while its native object may live on. A value already void, or one that is no
// userdata, is left as it is.
void forgetScriptValue(lua_State* state, int index) {
    auto** box = static_cast<void**>(lua_touserdata(state, index));
    if (!box || !*box) return;
    void* address = *box;
    lua_pushvalue(state, index);
    // Only the value that the library keeps for that address.
    if (!lua_getmetatable(state, -1)) lua_newtable(state);
    lua_pushstring(state, "tolua_ubox");
    lua_rawget(state, -2);
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_getfield(state, LUA_REGISTRYINDEX, "tolua_ubox");
    }
    lua_pushlightuserdata(state, address);
    lua_rawget(state, -2);
    // The stack holds the value, its class table, the address table and the entry found, so -4 is
    // the value itself.
    bool kept = lua_rawequal(state, -1, -4);
    lua_pop(state, 3);
    // The kept value takes the library's entries for the address with it. Any other value loses
    // only its box, since those entries belong to the value that is kept.
    if (kept) return voidTop(state, address);
    *box = nullptr;
    lua_pop(state, 1);
}

// Takes one view off the object's list without voiding it. Removing A from {A, B, C} moves C into
// slot 1 and clears slot 3, which leaves {C, B}; the order is not kept. A view that is not listed
// changes nothing.
void removeScriptView(lua_State* state, int objectIndex, int viewIndex) {
    if (viewIndex < 0) viewIndex += lua_gettop(state) + 1;
    if (!pushViewsOf(state, objectIndex)) return;
    if (lua_istable(state, -1)) {
        int count = static_cast<int>(lua_objlen(state, -1));
        for (int index = 1; index <= count; ++index) {
            lua_rawgeti(state, -1, index);
            bool found = lua_rawequal(state, -1, viewIndex);
            lua_pop(state, 1);
            if (!found) continue;
            // The last takes its place, so that the list has no hole.
            lua_rawgeti(state, -1, count);
            lua_rawseti(state, -2, index);
            lua_pushnil(state);
            lua_rawseti(state, -2, count);
            break;
        }
    }
    lua_pop(state, 2);
}

// To be called before the state's memory goes: a state left in the list would still be entered by
// onObjectDeath at the next object's death.
void closeScriptObjects(lua_State* state) { std::erase(openStates(), state); }

// Pushes exactly one value, nil for a null object. A type without a class table in this state
// falls back to the object type, so the value still has its basic functions.
void pushScriptObject(lua_State* state, Object* object, const char* type) {
    if (!object) return lua_pushnil(state);
    if (!object->scriptId()) object->setScriptId(++lastScriptId);
    tolua_pushusertype(state, object, isRegistered(state, type) ? type : ScriptEngine::kObjectType);

    lua_getfield(state, LUA_REGISTRYINDEX, kOwnedKey);
    lua_pushlightuserdata(state, object);
    lua_rawget(state, -2);
    bool owned = !lua_isnil(state, -1);
    lua_pop(state, 2);
    // An owned value must stay out of the strong table, or the collector could never take it.
    if (owned) return;
    lua_getfield(state, LUA_REGISTRYINDEX, kValuesKey);
    lua_pushlightuserdata(state, object);
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

// Gives the address in the box, or null when the value does not fit the type or has been voided.
// The userdata test comes first because the library's type test also lets nil through.
void* toScriptValue(lua_State* state, int index, const char* type) {
    if (index < 0) index += lua_gettop(state) + 1;
    tolua_Error error;
    bool fits = lua_isuserdata(state, index) && tolua_isusertype(state, index, type, 0, &error);
    return fits ? tolua_tousertype(state, index, nullptr) : nullptr;
}

// Moves the value from the strong table to the weak one, so that the collector may take it once
// the script drops it. Both steps are needed: a strong entry left behind would keep it alive, and
// pushScriptObject reads the weak entry to avoid making a new strong one.
void ownScriptValue(lua_State* state, int index) {
    auto* object = static_cast<Object*>(toScriptValue(state, index, ScriptEngine::kObjectType));
    if (!object) return;
    if (index < 0) index += lua_gettop(state) + 1;
    lua_getfield(state, LUA_REGISTRYINDEX, kValuesKey);
    eraseKey(state, object);
    lua_getfield(state, LUA_REGISTRYINDEX, kOwnedKey);
    lua_pushlightuserdata(state, object);
    lua_pushvalue(state, index);
    lua_rawset(state, -3);
    lua_pop(state, 2);
}

// Lists a view so that it is voided when the object dies. The list holds it strongly, so the view
// lasts until it is removed or the object is gone. Without a living object nothing is listed.
void addScriptView(lua_State* state, int objectIndex, int viewIndex) {
    if (viewIndex < 0) viewIndex += lua_gettop(state) + 1;
    Object* object = pushViewsOf(state, objectIndex);
    if (!object) return;
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_pushlightuserdata(state, object);
        lua_pushvalue(state, -2);
        lua_rawset(state, -4);
    }
    // Runs one past the end, where the slot is nil: in a list of two, slots 1 and 2 are compared
    // and slot 3 takes the view. A view already listed ends the loop earlier, so none is entered
    // twice.
    for (int index = 1, count = static_cast<int>(lua_objlen(state, -1)); index <= count + 1; ++index) {
        lua_rawgeti(state, -1, index);
        bool known = lua_rawequal(state, -1, viewIndex), free = lua_isnil(state, -1);
        lua_pop(state, 1);
        if (known) break;
        if (free) {
            lua_pushvalue(state, viewIndex);
            lua_rawseti(state, -2, index);
        }
    }
    lua_pop(state, 2);
}

// The mark is keyed by the value and not by its address, so another value at the same address does
// not inherit it.
void markScriptMade(lua_State* state, int index) {
    if (index < 0) index += lua_gettop(state) + 1;
    lua_getfield(state, LUA_REGISTRYINDEX, kMadeKey);
    lua_pushvalue(state, index);
    lua_pushboolean(state, 1);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

bool isScriptMade(lua_State* state, int index) {
    if (index < 0) index += lua_gettop(state) + 1;
    if (lua_type(state, index) != LUA_TUSERDATA) return false;
    lua_getfield(state, LUA_REGISTRYINDEX, kMadeKey);
    lua_pushvalue(state, index);
    lua_rawget(state, -2);
    bool made = lua_toboolean(state, -1);
    lua_pop(state, 2);
    return made;
}

// Prepares a script's `delete`: the value loses its mark, its collector entry and its box, while
// the native object itself is not destroyed here. With the mark gone, a second `delete` of the
// same value raises the error below.
void takeScriptValue(lua_State* state, int index) {
    if (index < 0) index += lua_gettop(state) + 1;
    if (!isScriptMade(state, index)) {
        luaL_error(state, "'delete' of a value that the script did not make: it belongs to the game");
    }
    lua_getfield(state, LUA_REGISTRYINDEX, kMadeKey);
    lua_pushvalue(state, index);
    lua_pushnil(state);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    // Read now, since forgetScriptValue nulls the box at the end and the entries below are keyed
    // by this address.
    void* address = *static_cast<void**>(lua_touserdata(state, index));
    // The collector must not find it, whether or not the library still keeps it for the address.
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
    if (lua_istable(state, -1)) eraseKey(state, address);
    lua_pop(state, 1);
    if (toScriptObject(state, index)) {
        for (const char* key : {kValuesKey, kOwnedKey}) {
            lua_getfield(state, LUA_REGISTRYINDEX, key);
            lua_pushlightuserdata(state, address);
            lua_rawget(state, -2);
            // Another value may be filed for this address, and its entry has to stay.
            const bool same = lua_rawequal(state, -1, index);
            lua_pop(state, 1);
            if (same) eraseKey(state, address);
            lua_pop(state, 1);
        }
    }
    // Comes last, because a voided value would no longer be recognised as an engine object above.
    forgetScriptValue(state, index);
}

Object* toScriptObject(lua_State* state, int index) {
    return static_cast<Object*>(toScriptValue(state, index, ScriptEngine::kObjectType));
}

}  // namespace engine
