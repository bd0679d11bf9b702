#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace engine {

// The relative file name of a module: "a/b.lua" for "a.b" and for "a.b.lua".
std::string modulePath(std::string name);

// Finishes a searcher whose first argument is the module's name: pushes the compiled text, or raises the compile error.
void pushModuleChunk(lua_State* state, std::string_view text, const std::string& path);

// The searcher for unencrypted files on the search paths.
int searchPlainModule(lua_State* state);

}  // namespace engine

// Makes "cjson", "zlib" and "md5" available to `require`.
void luaopen_lua_extensions(lua_State* state);
