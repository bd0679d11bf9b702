/*
 * Runs the Lua scripts that answer the server's requests. The constructor opens a Lua state, fills
 * a global table named shell with file, token and decoding functions and the options, then runs
 * main.lua and keeps the value it returns. For each request, answer calls that value with a table
 * describing the request and turns the returned table into a Response. The Lua stack is shared by
 * these steps, so helpers count on what lies at its top or at index 1.
 */
#include "tools/server/Services.h"

#include <lua.hpp>
#include <random>

#include "engine/base/Files.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

extern "C" int luaopen_cjson(lua_State*);

namespace server {
namespace {

// Keeps zero bytes, since the length comes from Lua. A value that is neither string nor number
// raises a Lua error, so code running outside a protected call tests with lua_isstring first.
std::string textAt(lua_State* state, int index) {
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(state, index, &size);
    return {bytes, size};
}

// Returns the count of results that Lua expects from a C function, so such functions can end with
// a call to it. No text becomes nil.
int push(lua_State* state, const std::optional<std::string>& text) {
    text ? lua_pushlstring(state, text->data(), text->size()) : lua_pushnil(state);
    return 1;
}

// Expects the table on top of the stack; the pushed text moves it to -2, and lua_setfield pops the
// text again.
void setField(lua_State* state, const std::string& name, const std::string& text) {
    push(state, text);
    lua_setfield(state, -2, name.c_str());
}

template <class Number>
void setField(lua_State* state, const char* name, std::optional<Number> number) {
    // The field stays nil, so a script can tell an option not given from one set to 0.
    if (!number) return;
    lua_pushnumber(state, static_cast<lua_Number>(*number));
    lua_setfield(state, -2, name);
}

// Leaves the field's value on the stack, above the table at index 1.
bool hasField(lua_State* state, const char* name) {
    // nil and false count as absent, but 0 is true in Lua.
    lua_getfield(state, 1, name);
    return lua_toboolean(state, -1);
}

void readField(lua_State* state, const char* name, std::string& text) {
    if (hasField(state, name) && lua_isstring(state, -1)) text = textAt(state, -1);
}

// readFile(folder, name): nil when it is missing, or when the name would leave the folder.
int readFile(lua_State* state) {
    auto path = engine::joinInside(textAt(state, 1), textAt(state, 2));
    return push(state, path ? engine::readFile(*path) : std::nullopt);
}

// writeFile(folder, name, bytes): replaces it in one step; false on failure.
int writeFile(lua_State* state) {
    auto path = engine::joinInside(textAt(state, 1), textAt(state, 2));
    lua_pushboolean(state,
                    path && engine::writeFileAtomically(*path, textAt(state, 3), engine::FileAccess::kOwnerOnly));
    return 1;
}

int listFolder(lua_State* state) {
    std::error_code ignored;
    // A folder that cannot be opened gives an end iterator, and so an empty list. The order is
    // whatever the file system yields, so scripts that need one must sort.
    std::filesystem::directory_iterator entries(textAt(state, 1), ignored);
    lua_newtable(state);
    int count = 0;
    for (const auto& entry : entries) {
        push(state, entry.path().filename().string());
        lua_rawseti(state, -2, ++count);
    }
    return 1;
}

// A secret that does not follow the seed.
int newToken(lua_State* state) {
    std::random_device source;
    // Each of the four numbers is padded to 8 digits, so the token has 32 hex digits even when one
    // of them is small.
    return push(state, fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source()));
}

// luaL_register reads up to the row of null pointers, which must stay last.
constexpr luaL_Reg kShell[] = {
    {"readFile", readFile},
    {"writeFile", writeFile},
    {"listFolder", listFolder},
    {"newToken", newToken},
    {"md5", [](lua_State* state) { return push(state, md5(textAt(state, 1))); }},
    {"decryptTable", [](lua_State* state) { return push(state, DecodeAES(build::kTableKey, textAt(state, 1))); }},
    {nullptr, nullptr},
};

// luaL_register leaves the new table on the stack for the setField calls, and the final pop
// removes it. Must run before main.lua, so that the script finds shell from its first line.
void openShell(lua_State* state, const Options& options) {
    luaL_register(state, "shell", kShell);
    setField(state, "dataFolder", options.dataFolder);
    setField(state, "contentFolder", options.contentFolder);
    setField(state, "scriptFolder", options.scriptFolder);
    setField(state, "resourceFolder", options.resourceFolder);
    setField(state, "version", build::kVersion);
    setField(state, "shareSalt", build::kShareSalt);
    setField(state, "time", options.time);
    setField(state, "seed", options.seed);
    lua_pushcfunction(state, luaopen_cjson);
    lua_call(state, 0, 1);
    lua_setfield(state, -2, "cjson");
    lua_pop(state, 1);
}

void pushRequest(lua_State* state, const Request& request) {
    lua_newtable(state);
    setField(state, "method", request.method);
    setField(state, "path", request.path);
    setField(state, "cookie", request.cookie);
    setField(state, "body", request.body);
    lua_newtable(state);
    // A name given twice keeps its last value, as each setField replaces the one before: "a=1&a=2"
    // arrives as "2".
    for (const auto& [name, value] : request.query) setField(state, name, value);
    lua_setfield(state, -2, "query");
}

std::string errorText(lua_State* state) { return lua_isstring(state, -1) ? textAt(state, -1) : "unknown error"; }

}  // namespace

// If main.lua fails to load or run, its error text is thrown, and the already built m_state closes
// the Lua state. The script folder must end with a slash, since the file name is simply appended.
Services::Services(const Options& options) : m_state(luaL_newstate(), lua_close) {
    // What a write cut short left beside the players' file and the voices.
    engine::removeTemporaryCopies(options.dataFolder);
    lua_State* state = m_state.get();
    luaL_openlibs(state);
    openShell(state, options);
    if (luaL_loadfile(state, (options.scriptFolder + "main.lua").c_str()) || lua_pcall(state, 0, 1, 0)) {
        throw std::runtime_error(errorText(state));
    }
    // The registry reference keeps the returned value from being collected, and takes it off the
    // stack.
    m_answer = luaL_ref(state, LUA_REGISTRYINDEX);
}

Response Services::answer(const Request& request) {
    // A Lua state can serve one thread at a time, while the HTTP server calls from several.
    std::lock_guard lock(m_mutex);
    lua_State* state = m_state.get();
    // Drops what the last request left, so that the result of the call lands at index 1, where
    // hasField looks for it.
    lua_settop(state, 0);
    lua_rawgeti(state, LUA_REGISTRYINDEX, m_answer);
    pushRequest(state, request);

    Response response;
    // A result that is no table is treated like an error: a string becomes the message, nil gives
    // "unknown error". The status stays at the default of 500.
    if (lua_pcall(state, 1, 1, 0) != 0 || !lua_istable(state, 1)) {
        response.body = errorText(state);
        fmt::print(stderr, "tarv-server: {}\n", response.body);
        return response;
    }
    // Reads the value that hasField has just left on top, so nothing may be pushed in between. The
    // values pile up until the next call clears them.
    response.status = hasField(state, "status") ? static_cast<int>(lua_tointeger(state, -1)) : 200;
    response.drop = hasField(state, "drop");
    readField(state, "body", response.body);
    readField(state, "type", response.type);
    readField(state, "cookie", response.cookie);
    return response;
}

}  // namespace server
