#pragma once

struct lua_State;

namespace engine {

// Replaces `find`, `match`, `gmatch` and `gsub` of the string library, the table at the top, by matchers of Lua 5.1's
// patterns that keep within the scripts' bounds: matching a pattern can take time exponential in its length, and the
// time budget's hook sees no instruction while it runs, so the matcher looks at the clock itself every few thousand
// steps and at the native stack at each level that it recurses. Past the budget it raises the budget's own error,
// which no `pcall` of the script's outlasts.
void openPatternFunctions(lua_State* state);

}  // namespace engine
