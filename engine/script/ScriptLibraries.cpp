// The standard libraries as content scripts get them: without the ways out of the game. Content comes with its
// updates, so whatever a script does with these meets at worst a Lua error.
#include <cstring>
#include <fstream>
#include <string>

#include "engine/script/Lua.h"
#include "engine/script/PatternMatch.h"
#include "engine/script/ScriptLimits.h"
#include "engine/script/ScriptModules.h"
#include "engine/script/ScriptPaths.h"

namespace engine {
namespace {

// The collector's settings that a script may make: it waits for the heap to grow at most tenfold, and collects at
// least as fast as memory is allocated.
constexpr double kMostPause = 1000;
constexpr double kLeastStepMultiplier = 100;

int refuse(lua_State* state) {
    return luaL_error(state, "%s is not available to scripts", lua_tostring(state, lua_upvalueindex(1)));
}

void pushRefusal(lua_State* state, const char* name) {
    lua_pushstring(state, name);
    lua_pushcclosure(state, refuse, 1);
}

// Calls the function kept as upvalue 1 with the arguments as they stand.
int callOriginal(lua_State* state) {
    ScriptLimits::checkStack(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

// Replaces argument `index`, a file name, by its full path once the path rule allows it.
void checkPath(lua_State* state, int index, const char* function, bool writing) {
    const char* name = luaL_checkstring(state, index);
    std::filesystem::path path = resolvedScriptPath(name);
    if (writing ? !mayScriptWrite(path) : !mayScriptRead(path)) {
        luaL_error(state,
                   "%s may not %s %s: scripts read only within the content and data folders, and write only "
                   "within the data folder",
                   function, writing ? "write" : "read", name);
    }
    lua_pushstring(state, path.c_str());
    lua_replace(state, index);
}

int openFile(lua_State* state) {
    const char* mode = luaL_optstring(state, 2, "r");
    checkPath(state, 1, "io.open", std::strpbrk(mode, "wa+") != nullptr);
    return callOriginal(state);
}

int readLines(lua_State* state) {
    checkPath(state, 1, "io.lines", false);
    return callOriginal(state);
}

int closeFile(lua_State* state) {
    luaL_checkany(state, 1);  // not the game's own output
    return callOriginal(state);
}

int removeFile(lua_State* state) {
    checkPath(state, 1, "os.remove", true);
    return callOriginal(state);
}

int renameFile(lua_State* state) {
    checkPath(state, 1, "os.rename", true);
    checkPath(state, 2, "os.rename", true);
    return callOriginal(state);
}

// Loads text only, never compiled; binary chunks are refused.
int finishLoad(lua_State* state, int status) {
    if (status != 0) {
        lua_pushnil(state);
        lua_insert(state, -2);
        return 2;
    }
    interpretOnly(state);
    return 1;
}

int loadString(lua_State* state) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, 1, &length);
    const char* name = luaL_optstring(state, 2, text);
    return finishLoad(state, luaL_loadbufferx(state, text, length, name, "t"));
}

// The reader is called here, under a protected call, and never from inside the parser: an error that the time budget's
// hook raises there would leave the interpreter's hooks off for good.
int load(lua_State* state) {
    if (lua_type(state, 1) == LUA_TSTRING) {
        lua_settop(state, 2);
        return loadString(state);
    }
    luaL_checktype(state, 1, LUA_TFUNCTION);
    const std::string name = luaL_optstring(state, 2, "=(load)");
    // The text so far is kept in the scripts' heap, within its limit.
    lua_settop(state, 1);
    lua_pushliteral(state, "");
    for (;;) {
        ScriptLimits::checkStack(state);
        lua_pushvalue(state, 1);
        if (lua_pcall(state, 0, 1, 0) != 0) return finishLoad(state, LUA_ERRRUN);
        if (lua_isnil(state, -1) || (lua_isstring(state, -1) && lua_objlen(state, -1) == 0)) break;
        if (!lua_isstring(state, -1)) {
            lua_pushstring(state, "reader function must return a string");
            return finishLoad(state, LUA_ERRRUN);
        }
        lua_concat(state, 2);
    }
    std::size_t length = 0;
    const char* text = lua_tolstring(state, 2, &length);
    return finishLoad(state, luaL_loadbufferx(state, text, length, name.c_str(), "t"));
}

int loadFile(lua_State* state) {
    if (lua_isnoneornil(state, 1)) return luaL_error(state, "loadfile of the standard input is not available");
    const std::string name = luaL_checkstring(state, 1);
    checkPath(state, 1, "loadfile", false);
    std::ifstream in(lua_tostring(state, 1), std::ios::binary);
    if (!in) {
        lua_pushnil(state);
        lua_pushfstring(state, "cannot open %s", name.c_str());
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return finishLoad(state, luaL_loadbufferx(state, text.data(), text.size(), ("@" + name).c_str(), "t"));
}

int doFile(lua_State* state) {
    if (lua_isnoneornil(state, 1)) return luaL_error(state, "dofile of the standard input is not available");
    lua_settop(state, 1);
    if (loadFile(state) != 1) return lua_error(state);
    ScriptLimits::checkStack(state);
    lua_call(state, 0, LUA_MULTRET);
    return lua_gettop(state) - 1;
}

// tostring, but a `__tostring` is called from here, so that one which is `tostring` itself recurses through native
// code, where the stack is watched, rather than round and round in a tail call.
int toString(lua_State* state) {
    ScriptLimits::checkStack(state);
    luaL_checkany(state, 1);
    lua_settop(state, 1);
    if (luaL_callmeta(state, 1, "__tostring")) return 1;
    return callOriginal(state);
}

// What collectgarbage may do: collect, as the host collects (ScriptLimits.h), count, and tune a collector that never
// runs by itself, but neither stop it nor start it.
int collect(lua_State* state) {
    const char* option = luaL_optstring(state, 1, "collect");
    const double value = luaL_optnumber(state, 2, 0);
    if (std::strcmp(option, "collect") == 0 || std::strcmp(option, "step") == 0) {
        ScriptLimits::collect(state);
        lua_pushinteger(state, std::strcmp(option, "step") == 0 ? 1 : 0);
        return 1;
    }
    if (std::strcmp(option, "restart") == 0) {
        lua_pushinteger(state, 0);
        return 1;
    }
    if (std::strcmp(option, "count") == 0 ||
        (std::strcmp(option, "setpause") == 0 && value >= 0 && value <= kMostPause) ||
        (std::strcmp(option, "setstepmul") == 0 && value >= kLeastStepMultiplier)) {
        return callOriginal(state);
    }
    return luaL_error(state, "collectgarbage(\"%s\"%s) is not available to scripts", option,
                      lua_isnoneornil(state, 2) ? "" : ", ...");
}

// rawset(table, key, value) of a bound class's own entries (its finalizer, its collector, ...) is refused, as its
// table's assignment is.
int rawSet(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    if (lua_type(state, 2) == LUA_TSTRING && isHostEntry(lua_tostring(state, 2))) {
        lua_pushvalue(state, 1);
        lua_rawget(state, LUA_REGISTRYINDEX);
        if (lua_isstring(state, -1)) {
            return luaL_error(state, "rawset of %s.%s is not available to scripts", lua_tostring(state, -1),
                              lua_tostring(state, 2));
        }
        lua_pop(state, 1);
    }
    return callOriginal(state);
}

// Replaces `name` of the table at the top by `function`, with the one it replaces as its upvalue.
void wrap(lua_State* state, const char* name, lua_CFunction function) {
    lua_getfield(state, -1, name);
    lua_pushcclosure(state, function, 1);
    lua_setfield(state, -2, name);
}

// A new library table of the given names of the old one; `library` names it in `package.loaded` and as a global.
void keep(lua_State* state, const char* library, std::initializer_list<const char*> names) {
    lua_getglobal(state, library);
    lua_newtable(state);
    for (const char* name : names) {
        lua_getfield(state, -2, name);
        lua_setfield(state, -2, name);
    }
    lua_remove(state, -2);
    lua_pushvalue(state, -1);
    lua_setglobal(state, library);
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "loaded");
    lua_pushvalue(state, -3);
    lua_setfield(state, -2, library);
    lua_pop(state, 2);
}

void refuseModules(lua_State* state, std::initializer_list<const char*> modules) {
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "loaded");
    lua_getfield(state, -2, "preload");
    for (const char* module : modules) {
        lua_pushnil(state);
        lua_setfield(state, -3, module);
        pushRefusal(state, (std::string("the module ") + module).c_str());
        lua_setfield(state, -2, module);
    }
    lua_pop(state, 3);
}

}  // namespace

const std::string& standardLuaPath() {
    static const std::string path = [] {
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        lua_getglobal(state, "package");
        lua_getfield(state, -1, "path");
        std::string text = lua_tostring(state, -1);
        lua_close(state);
        return text;
    }();
    return path;
}

void openScriptLibraries(lua_State* state) {
    luaL_openlibs(state);
    const int top = lua_gettop(state);

    // Matching within the budget, for `string.find` and `("x"):find` alike.
    lua_getglobal(state, "string");
    openPatternFunctions(state);
    lua_pushliteral(state, "");
    lua_getmetatable(state, -1);
    lua_getfield(state, -1, "__index");
    if (lua_istable(state, -1)) openPatternFunctions(state);
    lua_settop(state, top);

    keep(state, "io", {"open", "lines", "close", "type"});
    wrap(state, "open", openFile);
    wrap(state, "lines", readLines);
    wrap(state, "close", closeFile);
    for (const char* name : {"read", "write", "input", "output", "popen", "tmpfile"}) {
        pushRefusal(state, (std::string("io.") + name).c_str());
        lua_setfield(state, -2, name);
    }
    lua_pop(state, 1);

    keep(state, "os", {"clock", "date", "difftime", "getenv", "time", "remove", "rename"});
    wrap(state, "remove", removeFile);
    wrap(state, "rename", renameFile);
    for (const char* name : {"execute", "exit", "tmpname", "setlocale"}) {
        pushRefusal(state, (std::string("os.") + name).c_str());
        lua_setfield(state, -2, name);
    }
    lua_pop(state, 1);

    keep(state, "debug", {"traceback"});
    lua_pop(state, 1);

    lua_getglobal(state, "package");
    for (const char* name : {"loadlib", "searchpath"}) {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
    for (const char* path : {"path", "cpath"}) {
        lua_pushstring(state, "");
        lua_setfield(state, -2, path);
    }
    // Only the preload searcher: the game adds its own, and Lua's read files and native code anywhere.
    lua_getfield(state, -1, "loaders");
    for (int index = static_cast<int>(lua_objlen(state, -1)); index > 1; --index) {
        lua_pushnil(state);
        lua_rawseti(state, -2, index);
    }
    lua_pop(state, 2);
    lua_pushnil(state);
    lua_setglobal(state, "jit");
    refuseModules(state, {"ffi", "jit", "jit.util", "jit.opt", "jit.profile"});

    lua_pushvalue(state, LUA_GLOBALSINDEX);
    static constexpr luaL_Reg kLoaders[] = {
        {"loadstring", loadString}, {"load", load}, {"loadfile", loadFile}, {"dofile", doFile}};
    for (const luaL_Reg& loader : kLoaders) {
        lua_pushcfunction(state, loader.func);
        lua_setfield(state, -2, loader.name);
    }
    wrap(state, "tostring", toString);
    wrap(state, "collectgarbage", collect);
    wrap(state, "rawset", rawSet);
    pushRefusal(state, "newproxy");
    lua_setfield(state, -2, "newproxy");
    lua_settop(state, top);
}

}  // namespace engine
