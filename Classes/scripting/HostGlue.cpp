#include "scripting/HostGlue.h"

#include "engine/script/Glue.h"

#include <cstdlib>
#include <string>

namespace glue {

// The upvalues that `openClass` gives each function.
enum Upvalue { kFunctionName = 1, kClassName, kForm };

Args::Args(lua_State* state)
    : m_state(state),
      m_function(lua_tostring(state, lua_upvalueindex(kFunctionName))),
      m_type(lua_tostring(state, lua_upvalueindex(kClassName))),
      m_form(static_cast<Form>(lua_tointeger(state, lua_upvalueindex(kForm)))) {}

int Args::changed() { return m_form == Form::generated ? 0 : returnSelf(m_state); }

void Args::refuse(int index, const char* expected) {
    if (m_failed) return;
    m_failed = true;
    m_error.index = index;
    m_error.array = 0;
    m_error.type = expected;
}

void* Args::userdata(int index, const char* type, bool optional) {
    tolua_Error error;
    if (!tarv_isobject(m_state, index, type, optional, &error)) {
        refuse(index, type);
        return nullptr;
    }
    return present(index) ? tolua_tousertype(m_state, index, nullptr) : nullptr;
}

const char* Args::string(int index, bool optional) {
    tolua_Error error;
    if (!tarv_isstring(m_state, index, optional, &error)) {
        refuse(index, "string");
        return nullptr;
    }
    return present(index) ? lua_tostring(m_state, index) : nullptr;
}

double Args::number(int index, std::optional<double> fallback) {
    if (fallback && lua_isnoneornil(m_state, index)) return *fallback;
    if (!lua_isnumber(m_state, index)) {
        refuse(index, "number");
        return 0;
    }
    return lua_tonumber(m_state, index);
}

bool Args::boolean(int index, bool fallback) {
    if (lua_isnoneornil(m_state, index)) return fallback;
    if (!lua_isboolean(m_state, index)) {
        refuse(index, "boolean");
        return false;
    }
    return lua_toboolean(m_state, index);
}

void Args::function(int index, bool optional) {
    if (optional && lua_isnoneornil(m_state, index)) return;
    if (!lua_isfunction(m_state, index)) refuse(index, "function");
}

int Args::functionId(int index) const { return Function{m_state, index}.id(); }

int Function::id() const { return lua_isfunction(state, index) ? engine::ScriptEngine::addHandler(state, index) : 0; }

Function Function::read(Args& args, int index) {
    args.function(index);
    return {args.state(), index};
}

void Args::done(int next) {
    if (lua_gettop(m_state) >= next) refuse(next, "none");
    if (m_failed) fail();
}

void Args::fail() {
    if (!m_failed) refuse(lua_gettop(m_state) + 1, "none");
    std::string message = std::string("#ferror in function '") + m_function + "'.";
    tolua_error(m_state, message.c_str(), &m_error);
}

void Args::selfError() {
    std::string message = std::string("invalid 'self' in function '") + m_function + "'";
    tolua_error(m_state, message.c_str(), nullptr);
    std::abort();  // tolua_error does not return
}

void collectWith(lua_State* state, const char* type, lua_CFunction collector) {
    luaL_getmetatable(state, type);
    bool has = false;
    if (lua_istable(state, -1)) {
        lua_pushstring(state, ".collector");
        lua_rawget(state, -2);
        has = !lua_isnil(state, -1);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    if (!has) tarv_setcollector(state, type, collector);
}

void own(lua_State* state, int index) { tarv_register_gc(state, index); }

void declareTypes(lua_State* state, std::initializer_list<const char*> types) {
    for (const char* type : types) tolua_usertype(state, type);
}

void constants(lua_State* state, std::initializer_list<std::pair<const char*, double>> constants) {
    for (auto [name, value] : constants) tolua_constant(state, name, value);
}

void openClass(lua_State* state, const char* name, const char* base, std::initializer_list<luaL_Reg> functions,
               Form form) {
    tolua_cclass(state, name, name, base, nullptr);
    tolua_beginmodule(state, name);
    const bool named = form == Form::host || form == Form::lenient;
    for (const luaL_Reg& function : functions) {
        lua_pushstring(state, function.name);
        lua_pushstring(state, named ? (std::string(name) + "." + function.name).c_str() : function.name);
        lua_pushstring(state, name);
        lua_pushinteger(state, static_cast<lua_Integer>(form));
        lua_pushcclosure(state, function.func, 3);
        lua_rawset(state, -3);
    }
    tolua_endmodule(state);
}

}  // namespace glue
