#pragma once

struct lua_State;

// The script host's own classes, the data tables and a few files and constants; opens the extension module first.
int luaopen_ScriptHost(lua_State* state);
// The engine's extension classes that its own bindings lack, and the game's table view.
int tolua_Extension_open(lua_State* state);

// The parts of the two modules, each in its own file.
void openLayoutProxy(lua_State* state);
void openScriptViews(lua_State* state);
void openTimelines(lua_State* state);
void openControls(lua_State* state);
void openScrollViews(lua_State* state);
