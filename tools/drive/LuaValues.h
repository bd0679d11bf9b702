#pragma once

#include <json/json.h>

#include "engine/script/Lua.h"
#include "tools/drive/Target.h"

namespace drive {

// A text, or a table {name, containing=, index=, within=, near=}.
Target readTarget(lua_State* state, int index);
engine::Point readPoint(lua_State* state, int index);
// A table with a first element is an array, and any other an object.
Json::Value readJson(lua_State* state, int index);

// Null becomes nil. Gives 1, the number of results.
int pushJson(lua_State* state, const Json::Value& value);

}  // namespace drive
