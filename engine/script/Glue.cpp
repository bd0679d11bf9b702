#include "engine/script/Glue.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptHolders.h"
#include "engine/script/ScriptLimits.h"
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

// Class table to the collector of its values, where no script reaches it: the host destroys with this one, and the
// table keeps no `.collector` of its own.
constexpr const char* kCollectorsKey = "engine.collectors";

void pushCollectors(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, kCollectorsKey);
    if (lua_istable(state, -1)) return;
    lua_pop(state, 1);
    lua_newtable(state);
    lua_pushvalue(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, kCollectorsKey);
}

// Notes the collector of the class table at the top.
void keepCollector(lua_State* state, lua_CFunction collector) {
    pushCollectors(state);
    lua_pushvalue(state, -2);
    lua_pushlightuserdata(state, reinterpret_cast<void*>(collector));
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

// The collector of the class table at `index`, or null.
lua_CFunction collectorOf(lua_State* state, int index) {
    lua_getfield(state, LUA_REGISTRYINDEX, kCollectorsKey);
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        return nullptr;
    }
    lua_pushvalue(state, index < 0 ? index - 1 : index);
    lua_rawget(state, -2);
    auto collector = reinterpret_cast<lua_CFunction>(lua_touserdata(state, -1));
    lua_pop(state, 2);
    return collector;
}

// Guards the events and the collector of the class table at the top.
void guardEvents(lua_State* state);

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
        auto* object = static_cast<Object*>(value);
        pushScriptObject(state, object, type);
        // A list that an object gives may be one it holds.
        if (dynamic_cast<Array*>(object) || dynamic_cast<Dictionary*>(object)) {
            noteScriptGiven(toScriptObject(state, 1), object);
        }
    } else {
        tolua_pushusertype(state, value, type);
        // What a function of an engine object gives of another kind lies in the object, or is held by it.
        if (value && toScriptObject(state, 1)) addScriptView(state, 1, -1);
    }
}

void tarv_pushgiven(lua_State* state, const Array* list) {
    tarv_pushusertype(state, list ? copyGivenList(list) : nullptr, "Array");
}

void tarv_pushgiven(lua_State* state, const Dictionary* list) {
    tarv_pushusertype(state, list ? copyGivenList(list) : nullptr, "Dictionary");
}

void tarv_pushbaseview(lua_State* state, void* view, const char* type) {
    tolua_pushusertype(state, view, type);
    addScriptView(state, 1, -1);
}

void tarv_made(lua_State* state, int index) { markScriptMade(state, index); }

void tarv_register_gc(lua_State* state, int index) {
    if (index < 0) index += lua_gettop(state) + 1;
    markScriptMade(state, index);
    ownScriptValue(state, index);
    // A copy is the script's own, and no part of the object that gave it.
    removeScriptView(state, 1, index);
    // Last: once registered, the collector destroys what the value holds, and an error may no longer free it.
    tolua_register_gc(state, index);
}

namespace {

struct Held {
    void* made;
    const char* type;
    bool collected;
    int reference;
};

// Leaves the value in the registry, since a protected call gives no results.
int pushHeld(lua_State* state) {
    auto* held = static_cast<Held*>(lua_touserdata(state, 1));
    tarv_pushusertype(state, held->made, held->type);
    if (held->collected) {
        tarv_register_gc(state, lua_gettop(state));
    } else {
        tarv_made(state, lua_gettop(state));
    }
    held->reference = luaL_ref(state, LUA_REGISTRYINDEX);
    return 0;
}

}  // namespace

bool tarv_pushheld(lua_State* state, void* made, const char* type, bool collected) {
    Held held{made, type, collected, LUA_NOREF};
    if (lua_cpcall(state, pushHeld, &held) != 0) return false;
    // Neither allocates: the slot is there, and so is the stack that a native function is given.
    lua_rawgeti(state, LUA_REGISTRYINDEX, held.reference);
    luaL_unref(state, LUA_REGISTRYINDEX, held.reference);
    return true;
}

void tarv_misplacedbase(const char* type) {
    logError("The bindings of {} need its first base first: scripts would reach it at the wrong address", type);
}

bool tarv_hascollector(lua_State* state, const char* type) {
    luaL_getmetatable(state, type);
    const bool has = lua_istable(state, -1) && collectorOf(state, -1);
    lua_pop(state, 1);
    return has;
}

void tarv_setcollector(lua_State* state, const char* type, lua_CFunction collector) {
    for (std::string name : {std::string(type), "const " + std::string(type)}) {
        luaL_getmetatable(state, name.c_str());
        if (lua_istable(state, -1)) {
            keepCollector(state, collector);
            guardEvents(state);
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

void tarv_madeonly(lua_State* state, const char* function) {
    if (!isScriptMade(state, 1)) {
        luaL_error(state, "'%s' of a value that the script did not make: it belongs to the game", function);
    }
}

int tarv_refuseelements(lua_State*, int index, const char* expected, tolua_Error* error) {
    return refuse(index, expected, error);
}

int tarv_refusenumber(lua_State*, int index, const char* expected, tolua_Error* error) {
    return refuse(index, expected, error);
}

int tarv_isenumerator(lua_State* state, int index, std::initializer_list<long long> values, int def, tolua_Error* error,
                      const char* expected) {
    if (!tolua_isnumber(state, index, def, error)) return 0;
    if (lua_gettop(state) < std::abs(index)) return 1;
    const double number = lua_tonumber(state, index);
    for (long long value : values) {
        if (number == static_cast<double>(value)) return 1;
    }
    return refuse(index, expected, error);
}

int tarv_isstring(lua_State* state, int index, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < std::abs(index)) return 1;
    if (lua_isnil(state, index) && !def) return refuse(index, "string", error);
    return tolua_isstring(state, index, def, error);
}

const char* tarv_tostring(lua_State* state, int index, const char* def) {
    return lua_isnoneornil(state, index) ? def : lua_tostring(state, index);
}

int tarv_isfunction(lua_State* state, int index, const char* type, int def, tolua_Error* error) {
    if (def && lua_gettop(state) < std::abs(index)) return 1;
    return lua_isfunction(state, index) ? 1 : refuse(index, type, error);
}

LUA_FUNCTION tarv_tofunction(lua_State* state, int index, int def) {
    return lua_gettop(state) < std::abs(index) ? def : ScriptEngine::addHandler(state, index);
}

namespace {

// The library's events of its classes, which the guards call once their arguments are sound.
lua_CFunction classIndex, classNewindex, classGc;

// The library reads a key, and a value to assign, without testing that they are there.
int refuseEvent(lua_State* state, const char* event, int index, const char* expected) {
    tolua_Error error{};
    error.index = index;
    error.type = expected;
    std::string message = std::string("#ferror in function '") + event + "'.";
    tolua_error(state, message.c_str(), &error);
    return 0;
}

int guardedIndex(lua_State* state) {
    ScriptLimits::checkStack(state);
    if (lua_gettop(state) < 2) return refuseEvent(state, "__index", 2, "key");
    return classIndex(state);
}

// A field of a class table: a class variable's setter, or the script's own entry, as a method that it adds. The
// host's own entries are refused.
int setClassField(lua_State* state) {
    lua_settop(state, 3);
    if (lua_type(state, 2) == LUA_TSTRING && isHostEntry(lua_tostring(state, 2))) {
        return refuseEvent(state, "__newindex", 2, "key other than the class's own events and collector");
    }
    lua_pushvalue(state, 1);
    // The class and its bases, each by its metatable; a chain that a script made endless ends at a bound.
    for (int level = 0; level < 64 && lua_istable(state, -1); ++level) {
        lua_pushstring(state, ".set");
        lua_rawget(state, -2);
        if (lua_istable(state, -1)) {
            lua_pushvalue(state, 2);
            lua_rawget(state, -2);
            if (lua_iscfunction(state, -1)) {
                lua_pushvalue(state, 1);
                lua_pushvalue(state, 3);
                lua_call(state, 2, 0);
                return 0;
            }
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
        if (!lua_getmetatable(state, -1)) break;
        lua_remove(state, -2);
    }
    lua_settop(state, 3);
    lua_rawset(state, 1);
    return 0;
}

int guardedNewindex(lua_State* state) {
    ScriptLimits::checkStack(state);
    if (lua_gettop(state) < 3) return refuseEvent(state, "__newindex", lua_gettop(state) + 1, "value");
    // The library's own would call itself for ever.
    if (lua_istable(state, 1)) return setClassField(state);
    return classNewindex(state);
}

// The finalizer of the values of bound classes, which their tables hold only while the host collects: what a value
// that the script owned held is destroyed once the collection is over, by the collector of the class it was made as.
int finalize(lua_State* state) {
    if (lua_type(state, 1) != LUA_TUSERDATA) return refuseEvent(state, "__gc", 1, "userdata");
    void* address = *static_cast<void**>(lua_touserdata(state, 1));
    if (!address) return 0;
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_gc");
    lua_pushlightuserdata(state, address);
    lua_rawget(state, -2);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 2);
        return 0;
    }
    lua_CFunction collector = collectorOf(state, -1);
    if (!collector && lua_getmetatable(state, 1)) {
        collector = collectorOf(state, -1);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    lua_pushlightuserdata(state, address);
    lua_pushnil(state);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    forgetScriptValue(state, 1);
    ScriptLimits::destroyAfterwards(state, collector, address);
    return 0;
}

// Replaces the event `name` of the table at the top when it is `original`; the guard keeps what it replaces.
void guard(lua_State* state, const char* name, lua_CFunction original, lua_CFunction guarded) {
    lua_pushstring(state, name);
    lua_rawget(state, -2);
    if (!original || lua_tocfunction(state, -1) != original) return lua_pop(state, 1);
    lua_pushstring(state, name);
    lua_insert(state, -2);
    lua_pushcclosure(state, guarded, 1);
    lua_rawset(state, -3);
}

// A class's collector, which the library put in its table, is kept where no script reaches it, and leaves the table.
void guardCollector(lua_State* state) {
    lua_pushstring(state, ".collector");
    lua_rawget(state, -2);
    lua_CFunction collector = lua_tocfunction(state, -1);
    lua_pop(state, 1);
    if (!collector) return;
    keepCollector(state, collector);
    lua_pushstring(state, ".collector");
    lua_pushnil(state);
    lua_rawset(state, -3);
}

// The library's finalizer gives way to the host's, which the table holds only while the host collects.
void guardFinalizer(lua_State* state) {
    lua_pushstring(state, "__gc");
    lua_rawget(state, -2);
    const bool library = classGc && lua_tocfunction(state, -1) == classGc;
    lua_pop(state, 1);
    if (!library) return;
    lua_pushcfunction(state, finalize);
    ScriptLimits::addFinalizer(state);
}

void guardEvents(lua_State* state) {
    guard(state, "__index", classIndex, guardedIndex);
    guard(state, "__newindex", classNewindex, guardedNewindex);
    guardFinalizer(state);
    guardCollector(state);
}

lua_CFunction eventOf(lua_State* state, const char* name) {
    lua_pushstring(state, name);
    lua_rawget(state, -2);
    lua_CFunction function = lua_tocfunction(state, -1);
    lua_pop(state, 1);
    return function;
}

}  // namespace

void tarv_guardclasses(lua_State* state) {
    int top = lua_gettop(state);
    lua_getfield(state, LUA_REGISTRYINDEX, "tolua_commonclass");
    if (!classIndex && lua_istable(state, -1)) {
        classIndex = eventOf(state, "__index");
        classNewindex = eventOf(state, "__newindex");
        classGc = eventOf(state, "__gc");
    }
    // Made before the registry is walked, which must not gain a key meanwhile.
    pushCollectors(state);
    lua_settop(state, top);
    // Every class's table is its type's metatable, kept in the registry by name.
    lua_pushnil(state);
    while (lua_next(state, LUA_REGISTRYINDEX)) {
        if (lua_istable(state, -1)) guardEvents(state);
        lua_pop(state, 1);
    }
    lua_settop(state, top);
}
