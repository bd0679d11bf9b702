#pragma once

struct lua_State;

// The generated game module: every class, function and constant that the scripts see of the game.
int luaopen_TARV(lua_State* state);
// The generated armature module: the skeletal animations, their bones, displays and movement events.
int luaopen_Armature(lua_State* state);
