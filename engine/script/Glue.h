#pragma once

// What the generated bindings call in place of the binding library's own functions; see docs/scripts.md.
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "engine/base/Array.h"
#include "engine/base/Object.h"
#include "engine/script/Lua.h"
#include "engine/script/Numbers.h"
#include "engine/script/ScriptClasses.h"
#include "engine/script/ScriptObjects.h"

// The bindings name engine classes without their namespace.
namespace engine {
class Dictionary;
}
using namespace engine;

// Engine objects go through pushScriptObject; other values through the library.
void tarv_pushusertype(lua_State* state, void* value, const char* type);
// A list that a function of the object at index 1 gave, pushed as a copy, with the lists it holds: the object may
// hold the list itself and read it as objects of one class.
void tarv_pushgiven(lua_State* state, const Array* list);
void tarv_pushgiven(lua_State* state, const Dictionary* list);
// The object at index 1 viewed as one of its further bases: voided with the object.
void tarv_pushbaseview(lua_State* state, void* view, const char* type);
// Registers the value at `index` for collection; an engine object then no longer keeps its value alive.
void tarv_register_gc(lua_State* state, int index);
// The value at `index` was made by `new`, and is the script's to delete.
void tarv_made(lua_State* state, int index);
// The collectors: an engine object gives up the script's reference, so that a native owner may keep it.
template <class T>
void tarv_collect(T* value) {
    if constexpr (std::is_base_of_v<Object, T>) {
        value->release();
    } else {
        delete value;
    }
}
// Pushes the value of what a binding made and registers it, for collection or as the script's to delete, in a
// protected call; false, with the error pushed, when that fails (at the heap's limit).
bool tarv_pushheld(lua_State* state, void* made, const char* type, bool collected);
// The same, freeing what was made when it fails, and raising the error.
template <class T>
void tarv_pushmade(lua_State* state, T* made, const char* type, bool collected) {
    if (tarv_pushheld(state, made, type, collected)) return;
    tarv_collect(made);
    lua_error(state);
}
// `delete` of the value at 1, which must be one that the script made: it is voided first, so that nothing reaches
// it again, then destroyed or released as the collector would.
template <class T>
void tarv_delete(lua_State* state, T* value) {
    takeScriptValue(state, 1);
    tarv_collect(value);
}
// What `new` makes is initialised as its class's `create` would make it, so that none of its functions meets it half
// made: a model without its tables, a node without its parts.
template <class T>
void tarv_initialise(T* made) {
    if constexpr (requires { made->init(); }) made->init();
}
// Refuses a call of `function` on a value that the script did not make.
void tarv_madeonly(lua_State* state, const char* function);
// Lets a cast test an engine object for the class: the object's own class, not the type its value has.
template <class T>
void tarv_declareclass(const char* type) {
    if constexpr (std::is_base_of_v<Object, T>) declareClassTest(type, isOfClass<T>);
}
void tarv_misplacedbase(const char* type);
// A class is bound with its first base at its own address, so that one of its values serves as one of the base.
template <class T, class Base>
void tarv_checkbase(const char* type) {
    // Any aligned address will do: a cast to a base that is not virtual only adds the base's offset.
    auto* object = reinterpret_cast<T*>(std::uintptr_t{alignof(T)} << 12);
    if (static_cast<void*>(static_cast<Base*>(object)) != static_cast<void*>(object)) tarv_misplacedbase(type);
}
// Declares a base that a package binds as no class: as an engine object when it is one.
template <class Base>
void tarv_declarebase(lua_State* state, const char* type) {
    if constexpr (std::is_base_of_v<Object, Base>) declareObjectType(state, type);
}
// Makes `collector` destroy the collected values of a type, which the library would otherwise free().
void tarv_setcollector(lua_State* state, const char* type, lua_CFunction collector);
// Whether the collected values of a type have a collector of their own.
bool tarv_hascollector(lua_State* state, const char* type);

// An argument of a bound class: nil and destroyed objects are refused, unless the parameter has a default.
int tarv_isobject(lua_State* state, int index, const char* type, int def, tolua_Error* error);
// An array argument whose objects the function reads as T: one of any other class is refused, under `expected`
// ("Array of T"), since the function would take it for a T.
int tarv_refuseelements(lua_State* state, int index, const char* expected, tolua_Error* error);
template <class T>
int tarv_isarrayof(lua_State* state, int index, const char* expected, int def, tolua_Error* error) {
    if (!tarv_isobject(state, index, "Array", def, error)) return 0;
    const auto* array = static_cast<const Array*>(tolua_tousertype(state, index, nullptr));
    for (unsigned at = 0; array && at < array->count(); ++at) {
        if (!dynamic_cast<T*>(array->objectAtIndex(at))) return tarv_refuseelements(state, index, expected, error);
    }
    return 1;
}
// A script function argument, which native code keeps as its id.
using LUA_FUNCTION = int;
int tarv_isfunction(lua_State* state, int index, const char* type, int def, tolua_Error* error);
LUA_FUNCTION tarv_tofunction(lua_State* state, int index, int def);
int tarv_refusenumber(lua_State* state, int index, const char* expected, tolua_Error* error);
// A number argument for an integer parameter, named `expected` in the error when it does not fit.
template <class T>
int tarv_isinteger(lua_State* state, int index, int def, tolua_Error* error, const char* expected) {
    if (!tolua_isnumber(state, index, def, error)) return 0;
    if (lua_gettop(state) < std::abs(index)) return 1;
    return fitsInteger<T>(lua_tonumber(state, index)) ? 1 : tarv_refusenumber(state, index, expected, error);
}
template <class T>
T tarv_tointeger(lua_State* state, int index, double def) {
    return lua_gettop(state) < std::abs(index) ? static_cast<T>(def) : integerOf<T>(lua_tonumber(state, index));
}
// A number argument for an enumeration: one of its enumerators' values, else refused with the enumeration's name.
int tarv_isenumerator(lua_State* state, int index, std::initializer_list<long long> values, int def, tolua_Error* error,
                      const char* expected);

// A text argument: nil is refused unless the parameter has a default.
int tarv_isstring(lua_State* state, int index, int def, tolua_Error* error);
// A text parameter's value: its default when the argument is absent or nil, never a null pointer that the native
// function would not expect.
const char* tarv_tostring(lua_State* state, int index, const char* def);

// Called as a module ends: the events of its classes refuse a script's call with the wrong values, where the
// library's own would read past the arguments or through a pointer that is none.
void tarv_guardclasses(lua_State* state);
