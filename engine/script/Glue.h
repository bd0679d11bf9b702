#pragma once

// What the generated bindings call in place of the binding library's own functions; see docs/scripts.md.
#include "engine/script/Lua.h"

// The bindings name engine classes without their namespace.
namespace engine {}
using namespace engine;

// Engine objects go through pushScriptObject; other values through the library.
void tarv_pushusertype(lua_State* state, void* value, const char* type);
// The object at index 1 viewed as one of its further bases: voided with the object.
void tarv_pushbaseview(lua_State* state, void* view, const char* type);
// Registers the value at `index` for collection; an engine object then no longer keeps its value alive.
void tarv_register_gc(lua_State* state, int index);
// Makes `collector` destroy the collected values of a type, which the library would otherwise free().
void tarv_setcollector(lua_State* state, const char* type, lua_CFunction collector);

// An argument of a bound class: nil and destroyed objects are refused, unless the parameter has a default.
int tarv_isobject(lua_State* state, int index, const char* type, int def, tolua_Error* error);
// A text argument: nil is refused unless the parameter has a default.
int tarv_isstring(lua_State* state, int index, int def, tolua_Error* error);
