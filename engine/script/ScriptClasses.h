#pragma once

// What a script's cast is told of an engine object's real class: every bound class of engine objects declares its
// test under its type name, so that a cast gives an object only as a class that it is.
#include <string_view>

struct lua_State;

namespace engine {

class Object;

using ClassTest = bool (*)(Object* object);
void declareClassTest(const char* type, ClassTest test);
// Null when no bound class of engine objects has that type name.
ClassTest classTestOf(std::string_view type);

// A bound class has Object as its first base, so that a value of the object serves as one of the class.
template <class T>
bool isOfClass(Object* object) {
    auto* found = dynamic_cast<T*>(object);
    return found && static_cast<void*>(found) == static_cast<void*>(object);
}

// Replaces the binding library's `tolua.cast` and `tolua.takeownership`, which take a script's word for a value's
// class and owner: a cast tests the class, and only a value that the script made can be handed to the collector.
void openScriptLibrary(lua_State* state);

}  // namespace engine
