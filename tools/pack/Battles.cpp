/*
 * Turns a battle written as JSON into bytes by running the server's Lua record writer on it.
 * `packBattle` parses the source, loads the writer into a Lua state made for this one call, passes
 * the battle as nested tables built by `push`, and adds the returned string to the output.
 */
#include "tools/pack/Battles.h"

#include <json/json.h>

#include <lua.hpp>
#include <memory>

namespace pack {
namespace {

void push(lua_State* lua, const Json::Value& value) {
    if (value.isBool()) return lua_pushboolean(lua, value.asBool());
    if (value.isNumeric()) return lua_pushnumber(lua, value.asDouble());
    if (value.isString()) return lua_pushlstring(lua, value.asCString(), value.asString().size());
    // A JSON null also ends up here and becomes an empty table.
    lua_newtable(lua);
    if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            push(lua, value[i]);
            // Lua lists start at 1, so element 0 goes to index 1. Storing pops the element, which
            // leaves just the table on the stack, as the caller expects.
            lua_rawseti(lua, -2, int(i + 1));
        }
    } else if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            push(lua, value[name]);
            lua_setfield(lua, -2, name.c_str());
        }
    }
}

}  // namespace

bool isBattle(const Source& source) { return source.path.starts_with("plotdata/") && source.path.ends_with(".json"); }

void packBattle(const Source& source, const std::string& serverScripts, Output& output) {
    Json::Value battle;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(source.bytes.data(), source.bytes.data() + source.bytes.size(), &battle, &errors))
        source.at(1).fail("not JSON: {}", errors);

    std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    luaL_openlibs(lua.get());
    // The folder passed as `...` goes first in the search path, so its modules win over others of
    // the same name. The global `lists` is set before the writer is loaded.
    const std::string setup =
        "package.path = ... .. '/?.lua;' .. package.path\n"
        "lists = require('lib.lists')\n"
        "return require('lib.battle.record')";
    luaL_loadbuffer(lua.get(), setup.data(), setup.size(), "=battle writer");
    lua_pushstring(lua.get(), serverScripts.c_str());
    if (lua_pcall(lua.get(), 1, 1, 0) != 0) source.at(1).fail("the record writer: {}", lua_tostring(lua.get(), -1));
    push(lua.get(), battle);
    if (lua_pcall(lua.get(), 1, 1, 0) != 0) source.at(1).fail("{}", lua_tostring(lua.get(), -1));
    // The record may contain zero bytes, so its length comes from Lua. The bytes are copied while
    // the state that owns them is open.
    std::size_t length = 0;
    const char* bytes = lua_tolstring(lua.get(), -1, &length);
    output.add(source.at(1), source.path, std::string(bytes, length));
}

}  // namespace pack
