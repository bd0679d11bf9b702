#pragma once

struct lua_State;

// Engine objects as Lua values. An object has one value for as long as it lives; the value does not hold the object,
// and turns void, a null pointer to the bindings, when the object dies. A bound class has Object as its first base.
namespace engine {

class Object;

void openScriptObjects(lua_State* state);
void closeScriptObjects(lua_State* state);

// Null gives nil. A more derived type than the value had changes its type; an unregistered type counts as Object.
void pushScriptObject(lua_State* state, Object* object, const char* type);
// Null when the value is no engine object, or is void.
Object* toScriptObject(lua_State* state, int index);
// The same for a value of any bound type.
void* toScriptValue(lua_State* state, int index, const char* type);
// The value at `index`, registered for collection, no longer lives as long as its object.
void ownScriptValue(lua_State* state, int index);
// Declares a type that is bound as no class, such as a base, whose values are engine objects.
void declareObjectType(lua_State* state, const char* type);
// Voids the value at `index` and lets the library forget it, so that its address may be pushed anew.
void forgetScriptValue(lua_State* state, int index);
// The value at `viewIndex` is no longer a part of the object at `objectIndex`.
void removeScriptView(lua_State* state, int objectIndex, int viewIndex);
// The value at `viewIndex` views the object at `objectIndex` as a further base, and is voided with it.
void addScriptView(lua_State* state, int objectIndex, int viewIndex);

// A script may delete, or hand to the collector, only a value that it made: by `new`, by `new_local` or by calling
// the class, or a copy that a function gave. Marks the value at `index` as one.
void markScriptMade(lua_State* state, int index);
bool isScriptMade(lua_State* state, int index);
// For `delete`: raises an error unless the script made the value at `index`; then voids it everywhere, so that a
// second `delete`, a method or the collector finds nothing. The caller then destroys or releases what it held.
void takeScriptValue(lua_State* state, int index);

}  // namespace engine
