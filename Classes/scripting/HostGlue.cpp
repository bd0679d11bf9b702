/*
 * Connects the typed binder templates to the Lua and tolua C interfaces. Registration stores each
 * function as a closure with two upvalues, its error name and its packed form, and records known
 * signatures by dotted name. When a script calls it, a Call reads those upvalues, tests the
 * arguments in order and keeps the first refusal. `fits` then decides whether the native function
 * may run, and `raise` turns the outcome into one Lua error. The remaining functions attach
 * collectors to types and open classes or globals.
 */
#include "scripting/HostGlue.h"

#include "engine/script/Glue.h"

#include <cstdlib>
#include <string>

namespace glue {
namespace {

// The upvalues that `openClass` and `openGlobals` give each function.
enum Upvalue { kFunctionName = 1, kForm };

// Packs the form into one integer upvalue: `host` gives 1 + 2 + 4 = 7, `lenient` 3 and `generated`
// 4.
int bitsOf(Form form) { return (form.qualified ? 1 : 0) | (form.chained ? 2 : 0) | (form.strict ? 4 : 0); }
// Must mirror bitsOf; a new flag needs the same bit in both.
Form formOf(lua_Integer bits) {
    return {.qualified = (bits & 1) != 0, .chained = (bits & 2) != 0, .strict = (bits & 4) != 0};
}

std::map<std::string, std::vector<std::string>>& registered() {
    static std::map<std::string, std::vector<std::string>> all;
    return all;
}

// Expects the receiving table on top of the stack and leaves it there.
void registerAll(lua_State* state, const char* prefix, std::initializer_list<luaL_Reg> functions, Form form) {
    for (const luaL_Reg& function : functions) {
        // A function that did not come from the binders has no signature and is registered without
        // a record.
        auto described = detail::signatures().find(function.func);
        if (described != detail::signatures().end()) {
            // The key has the class prefix even when the form leaves it out of error messages.
            registered()[prefix ? std::string(prefix) + "." + function.name : function.name] = described->second;
        }
        lua_pushstring(state, function.name);
        lua_pushstring(state,
                       form.qualified && prefix ? (std::string(prefix) + "." + function.name).c_str() : function.name);
        lua_pushinteger(state, bitsOf(form));
        // The upvalues are numbered in the order pushed, which must match Upvalue: name 1, form 2.
        lua_pushcclosure(state, function.func, 2);
        lua_rawset(state, -3);
    }
}

}  // namespace

const std::map<std::string, std::vector<std::string>>& registeredSignatures() { return registered(); }

namespace detail {

std::map<lua_CFunction, std::vector<std::string>>& signatures() {
    // A local static exists from its first use, which matters because Described fills this map
    // during static initialization.
    static std::map<lua_CFunction, std::vector<std::string>> all;
    return all;
}

Call::Call(lua_State* state)
    : m_state(state),
      m_function(lua_tostring(state, lua_upvalueindex(kFunctionName))),
      m_form(formOf(lua_tointeger(state, lua_upvalueindex(kForm)))) {}

void Call::refuse(int index, const char* expected) {
    // Later refusals are dropped: if arguments 2 and 3 are both wrong, the error names 2.
    if (m_failed) return;
    m_failed = true;
    m_error.index = index;
    m_error.array = 0;
    m_error.type = expected;
}

void* Call::self(const char* type) {
    tolua_Error error;
    if (!lua_isnil(m_state, 1) && !tolua_isusertype(m_state, 1, type, 0, &error)) {
        refuse(1, type);
        return nullptr;
    }
    void* self = tolua_tousertype(m_state, 1, nullptr);
    // Only noted here, so that a wrong argument is reported before a missing object.
    m_selfMissing = self == nullptr;
    return self;
}

void* Call::value(int index, const char* type, bool optional) {
    tolua_Error error;
    if (!tarv_isobject(m_state, index, type, optional, &error)) {
        refuse(index, type);
        return nullptr;
    }
    return present(index) ? tolua_tousertype(m_state, index, nullptr) : nullptr;
}

const char* Call::string(int index, bool optional) {
    tolua_Error error;
    if (!tarv_isstring(m_state, index, optional, &error)) {
        refuse(index, "string");
        return nullptr;
    }
    // Lua converts a number in place, so 12 becomes "12" on the stack; the pointer holds only
    // while that value lives.
    return present(index) ? lua_tostring(m_state, index) : nullptr;
}

double Call::number(int index) {
    // Text that reads as a number passes too: "12" gives 12.
    if (!lua_isnumber(m_state, index)) {
        refuse(index, "number");
        return 0;
    }
    return lua_tonumber(m_state, index);
}

bool Call::boolean(int index) {
    // Nil or absence means false, but 0 is refused, not taken as true.
    if (lua_isnoneornil(m_state, index)) return false;
    if (!lua_isboolean(m_state, index)) {
        refuse(index, "boolean");
        return false;
    }
    return lua_toboolean(m_state, index);
}

void Call::function(int index) {
    if (!lua_isfunction(m_state, index)) refuse(index, "function");
}

bool Call::fits(int next) {
    // A method with two script arguments has next = 4, so a fourth value is refused, even a nil.
    if (m_form.strict && lua_gettop(m_state) >= next) refuse(next, "none");
    return !m_failed;
}

void Call::raise() {
    // Without a refusal, the only reason to be here is a missing object.
    if (!m_failed) {
        std::string message = std::string("invalid 'self' in function '") + m_function + "'";
        tolua_error(m_state, message.c_str(), nullptr);
    }
    std::string message = std::string("#ferror in function '") + m_function + "'.";
    tolua_error(m_state, message.c_str(), &m_error);
    std::abort();  // tolua_error does not return
}

int Call::changed() {
    if (!m_form.chained) return 0;
    // Drops the arguments so that the object at 1 is the result, as in a:setX(1):setY(2).
    lua_settop(m_state, 1);
    return 1;
}

void releaseWhenCollected(lua_State* state, const char* type) {
    collectWith(state, type, [](lua_State* L) {
        if (auto* object = static_cast<engine::Object*>(tolua_tousertype(L, 1, nullptr))) object->release();
        return 0;
    });
}

}  // namespace detail

// Each call adds a handler, so call it once, while the function is still at its index.
int Function::id() const { return lua_isfunction(state, index) ? engine::ScriptEngine::addHandler(state, index) : 0; }

Function Function::read(detail::Call& call, int index) {
    call.function(index);
    return {call.state(), index};
}

void collectWith(lua_State* state, const char* type, lua_CFunction collector) {
    // The first collector stays, so one type cannot mix deleted copies with released objects.
    if (!tarv_hascollector(state, type)) tarv_setcollector(state, type, collector);
}

void own(lua_State* state, int index) { tarv_register_gc(state, index); }

void pushValue(lua_State* state, void* value, const char* type) { tarv_pushusertype(state, value, type); }

void guardClasses(lua_State* state) { tarv_guardclasses(state); }

void constants(lua_State* state, std::initializer_list<std::pair<const char*, double>> constants) {
    for (auto [name, value] : constants) tolua_constant(state, name, value);
}

void openClass(lua_State* state, const char* name, const char* base, std::initializer_list<luaL_Reg> functions,
               Form form) {
    tolua_cclass(state, name, name, base, nullptr);
    // Puts the class table on top of the stack for registerAll; tolua_endmodule removes it.
    tolua_beginmodule(state, name);
    registerAll(state, name, functions, form);
    tolua_endmodule(state);
}

void openGlobals(lua_State* state, std::initializer_list<luaL_Reg> functions) {
    // The open module is the global table.
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    registerAll(state, nullptr, functions, plainNames);
    lua_pop(state, 1);
}

}  // namespace glue
