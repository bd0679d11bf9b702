#pragma once

struct lua_State;

// The module searcher for the game's encrypted scripts. Without such a file it answers with the module's name, which
// `require` adds to its message before it asks the next searcher.
int lua_loader(lua_State* state);
