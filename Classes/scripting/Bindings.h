#pragma once

struct lua_State;

// The generated game module: every class, function and constant that the scripts see of the game.
int luaopen_TARV(lua_State* state);
