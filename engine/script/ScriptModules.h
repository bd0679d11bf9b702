#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace engine {

// The relative file name of a module: "a/b.lua" for "a.b" and for "a.b.lua".
std::string modulePath(std::string name);

// Finishes a searcher whose first argument is the module's name: pushes the compiled chunk, never to be compiled to
// machine code, or raises the compile error. Only the game's own loader, which decrypted the text, takes bytecode.
void pushModuleChunk(lua_State* state, std::string_view text, const std::string& path, bool bytecode = false);

// The searcher for unencrypted files on the search paths.
int searchPlainModule(lua_State* state);

// A new state's standard libraries, as content scripts get them (docs/scripts.md).
void openScriptLibraries(lua_State* state);
// Lua's own search path for modules written in Lua, which scripts do not get.
const std::string& standardLuaPath();

}  // namespace engine

// Makes "cjson", "zlib" and "md5" available to `require`.
void luaopen_lua_extensions(lua_State* state);
