/*
 * Carries values between the Lua stack and C++, with Json::Value as the form in between. Tables
 * and single values are read by two functions that call each other, so nested tables become nested
 * values. A target is built from the finished value, not from the stack, and its nested targets
 * pass the same checks.
 */
#include "tools/drive/LuaValues.h"

#include "tools/drive/Failure.h"

namespace drive {
namespace {

constexpr int kDeepestTable = 64;

Target targetFrom(const Json::Value& value) {
    Target target;
    if (value.isString()) target.name = value.asString();
    for (auto field = value.begin(); field != value.end(); ++field) {
        // {"OK"} comes as an array, whose place 0 becomes the key "1"; {"OK", index=2} comes as an
        // object that already has that key.
        std::string key = value.isArray() ? std::to_string(field.index() + 1) : field.name();
        if (key == "1" && field->isString()) {
            target.name = field->asString();
        } else if (key == "containing" && field->isString()) {
            target.containing = field->asString();
        } else if (key == "index" && field->isInt()) {
            target.index = field->asInt();
            target.indexed = true;
        } else if (key == "within" || key == "near") {
            (key == "near" ? target.near : target.within) = std::make_unique<Target>(targetFrom(*field));
        } else {
            fail("a target's \"{}\" is unknown or of the wrong type", key);
        }
    }
    if (target.name.empty() && target.containing.empty()) fail("expected a target: a name, a text or a table");
    return target;
}

// The index must count from the bottom of the stack: the pushed key would shift a negative one.
Json::Value readTable(lua_State* state, int index) {
    // Each level leaves a key and a value on the stack: with one argument, level 64 starts at 127
    // places and passes, level 65 at 129 and fails. A table that holds itself ends here too.
    if (lua_gettop(state) > 2 * kDeepestTable || !lua_checkstack(state, 4)) fail("a table is nested too deeply");
    Json::Value object(Json::objectValue), array(Json::arrayValue);
    for (lua_pushnil(state); lua_next(state, index); lua_pop(state, 1)) {
        object[readJson(state, lua_gettop(state) - 1).asString()] = readJson(state, lua_gettop(state));
    }
    // {"a", "b"} has 2 fields and length 2, an array; {"a", index=2} has 2 fields but length 1 and
    // stays an object.
    if (object.empty() || object.size() != lua_objlen(state, index)) return object;
    // Fetched by number, because the object sorts its keys as text, "10" before "2".
    for (unsigned place = 1; place <= object.size(); ++place) array.append(object.get(std::to_string(place), {}));
    return array;
}

}  // namespace

Target readTarget(lua_State* state, int index) { return targetFrom(readJson(state, index)); }

engine::Point readPoint(lua_State* state, int index) {
    return engine::Point(luaL_checknumber(state, index), luaL_checknumber(state, index + 1));
}

Json::Value readJson(lua_State* state, int index) {
    switch (lua_type(state, index)) {
    case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
    case LUA_TTABLE: return readTable(state, index);
    case LUA_TSTRING: return std::string(lua_tostring(state, index), lua_objlen(state, index));
    case LUA_TNUMBER: {
        Json::Value number = lua_tonumber(state, index);
        // Whole numbers become integers, so that the key 1 reads as "1", not "1.0".
        return number.isInt64() ? Json::Value(number.asInt64()) : number;
    }
    default: return {};
    }
}

int pushJson(lua_State* state, const Json::Value& value) {
    lua_checkstack(state, 4);
    if (value.isNull()) {
        lua_pushnil(state);
    } else if (value.isBool()) {
        lua_pushboolean(state, value.asBool());
    } else if (value.isNumeric()) {
        lua_pushnumber(state, value.asDouble());
    } else if (value.isString()) {
        std::string text = value.asString();
        lua_pushlstring(state, text.data(), text.size());
    } else {
        lua_newtable(state);
        for (auto field = value.begin(); field != value.end(); ++field) {
            // Json counts places from 0, Lua from 1. A null field leaves its key unset.
            pushJson(state, value.isArray() ? Json::Value(field.index() + 1) : field.key());
            pushJson(state, *field);
            lua_rawset(state, -3);
        }
    }
    return 1;
}

}  // namespace drive
