/*
 * Supplies `require` with chunks. A searcher turns the module's name into a relative path, reads
 * that file and leaves its chunk or a message on the stack, while the extension opener fills
 * `package.preload`, which `require` consults before it searches for files. What is loaded from a
 * file here is marked interpret-only before it can run.
 */
#include "engine/script/ScriptModules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptLimits.h"

extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_zlib(lua_State*);
int luaopen_md5_core(lua_State*);
}

namespace engine {

std::string modulePath(std::string name) {
    constexpr const char* kEnding = ".lua";
    // Without the ending, `rfind` gives npos and the whole name stays. The ending has to go before
    // the dots are replaced, or "a.b.lua" would become "a/b/lua.lua".
    name = name.substr(0, name.rfind(kEnding));
    std::ranges::replace(name, '.', '/');
    return name + kEnding;
}

void pushModuleChunk(lua_State* state, std::string_view text, const std::string& path, bool bytecode) {
    if (luaL_loadbufferx(state, text.data(), text.size(), path.c_str(), bytecode ? "bt" : "t") != 0) {
        luaL_error(state, "error loading module %s from file %s :\n\t%s", lua_tostring(state, 1), path.c_str(),
                   lua_tostring(state, -1));
    }
    interpretOnly(state);
}

int searchPlainModule(lua_State* state) {
    std::string path = modulePath(luaL_checkstring(state, 1));
    if (auto text = FileUtils::shared().getFileData(path)) {
        pushModuleChunk(state, *text, path);
    } else {
        // Returned, not raised: `require` goes on to its next searcher and adds this text to its
        // own error if none finds the module.
        lua_pushfstring(state, "\n\tno file '%s' on the search paths", path.c_str());
    }
    return 1;
}

}  // namespace engine

void luaopen_lua_extensions(lua_State* state) {
    static constexpr luaL_Reg kLibraries[] = {
        {"cjson", luaopen_cjson}, {"zlib", luaopen_zlib}, {"md5.core", luaopen_md5_core}};
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "preload");
    for (const luaL_Reg& library : kLibraries) {
        lua_pushcfunction(state, library.func);
        lua_setfield(state, -2, library.name);
    }
    const int top = lua_gettop(state);
    // The script half of "md5", from Lua's own path, which scripts cannot search.
    std::istringstream templates(engine::standardLuaPath());
    for (std::string path; std::getline(templates, path, ';');) {
        if (auto mark = path.find('?'); mark != std::string::npos) path.replace(mark, 1, "md5");
        if (std::ifstream(path) && luaL_loadfile(state, path.c_str()) == 0) {
            engine::interpretOnly(state);
            lua_setfield(state, -2, "md5");
            break;
        }
        // Drops the error message of a file that exists but did not load, so that the preload
        // table is on top again for the next template.
        lua_settop(state, top);
    }
    lua_pop(state, 2);
}
