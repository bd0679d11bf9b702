#pragma once

// Helpers of the hand-written script modules. A bind function tests all its arguments first and raises the argument
// error before it converts or calls anything:
//
//     Args args(state, "LayoutProxy.getNode");
//     auto* self = args.self<LayoutProxy>("LayoutProxy");
//     const char* name = args.string(2);
//     args.done(3);
//
// Nil passes only where it is optional, so native code never sees a null it does not expect.
#include <optional>

#include "engine/base/Object.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptObjects.h"

namespace glue {

class Args {
public:
    Args(lua_State* state, const char* function) : m_state(state), m_function(function) {}

    // The object at 1: of that type, neither nil nor destroyed.
    template <class T>
    T* self(const char* type) {
        return object<T>(1, type);
    }
    // The same in the form of generated bindings: nil as the object raises the 'self' error.
    template <class T>
    T* generatedSelf(const char* type) {
        if (lua_isnil(m_state, 1)) selfError();
        return self<T>(type);
    }
    // An engine object of that type; nil or absence give null when optional.
    template <class T>
    T* object(int index, const char* type, bool optional = false) {
        void* value = userdata(index, type, optional);
        return static_cast<T*>(static_cast<engine::Object*>(value));
    }
    // A value of a type that is no engine object, such as a Size or an interface.
    template <class T>
    T* value(int index, const char* type, bool optional = false) {
        return static_cast<T*>(userdata(index, type, optional));
    }
    // A string, or a number as one.
    const char* string(int index, bool optional = false);
    double number(int index, std::optional<double> fallback = {});
    // Nil and absence are false.
    bool boolean(int index, bool fallback = false);
    // Tests for a function; its id comes from `functionId`, once the tests are done.
    void function(int index, bool optional = false);
    int functionId(int index) const;
    // Nothing further may follow; raises the argument error after any failed test.
    void done(int next);
    // Raises the argument error after any failed test, whatever follows.
    void check() {
        if (m_failed) fail();
    }
    // Raises the argument error without a further test.
    void fail();

    bool present(int index) const { return lua_gettop(m_state) >= index && !lua_isnil(m_state, index); }

private:
    void* userdata(int index, const char* type, bool optional);
    [[noreturn]] void selfError();
    void refuse(int index, const char* expected);

    lua_State* m_state;
    const char* m_function;
    tolua_Error m_error{};
    bool m_failed = false;
};

// The result of a function that changes its object: the object, for chained calls.
inline int returnSelf(lua_State* state) {
    lua_settop(state, 1);
    return 1;
}

// Pushes an engine object under its type, or nil.
inline void pushObject(lua_State* state, engine::Object* object, const char* type) {
    engine::pushScriptObject(state, object, type);
}

// Makes the collector of a type destroy its values, unless the type has one.
void collectWith(lua_State* state, const char* type, lua_CFunction collector);
// Registers the value at `index` for collection.
void own(lua_State* state, int index);

// Copies a structure into a value that the script owns, destroyed when collected.
template <class T>
void pushCopy(lua_State* state, const T& value, const char* type) {
    collectWith(state, type, [](lua_State* L) {
        delete static_cast<T*>(tolua_tousertype(L, 1, nullptr));
        return 0;
    });
    tolua_pushusertype(state, new T(value), type);
    own(state, lua_gettop(state));
}

// Declares types that the module uses, so that their tests and pushes work whatever is registered later.
void declareTypes(lua_State* state, std::initializer_list<const char*> types);
void constant(lua_State* state, const char* name, double value);
// Registers an engine class under the open module, with its base, unless the engine's own bindings have it.
void ensureClass(lua_State* state, const char* name, const char* base);
// Registers a class of the open module with its functions.
void openClass(lua_State* state, const char* name, const char* base, std::initializer_list<luaL_Reg> functions);

}  // namespace glue
