/*
 * Runs Lua code against a game session, in one Lua state that lives as long as the scenario. Each
 * call from Lua to a C++ function goes through one gate, which turns exceptions into Lua errors
 * and then looks for errors that the game has logged; the runner turns a failed chunk back into a
 * C++ failure. A logged error that no pattern allows therefore fails the scenario even if the
 * function itself succeeded.
 */
#include "tools/drive/Scenario.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptModules.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Functions.h"
#include "tools/drive/Inspect.h"

namespace drive {

extern const char* const kSourceFolder;

namespace {

// Puts the scenario's own lines behind the message, the outermost last.
int addLines(lua_State* state) {
    std::string message = lua_isstring(state, 1) ? lua_tostring(state, 1) : "an error that is no text";
    lua_Debug frame;
    // Level 0 is this handler. It must walk the calls now, as they are unwound once lua_pcall
    // returns. C functions have no current line and are left out; the + 1 skips the "@" or "="
    // before a chunk's name.
    for (int level = 1; lua_getstack(state, level, &frame); ++level) {
        lua_getinfo(state, "Sl", &frame);
        if (frame.currentline > 0) message += fmt::format("\n  at {}:{}", frame.source + 1, frame.currentline);
    }
    lua_pushstring(state, message.c_str());
    return 1;
}

}  // namespace

Scenario::Scenario(Session& session) : m_session(session), m_state(luaL_newstate()) {
    luaL_openlibs(m_state);
    luaopen_lua_extensions(m_state);
    for (const Function& function : functions()) {
        // The closure keeps bare pointers, so the scenario and the list of functions must stay in
        // place while the state lives.
        lua_pushlightuserdata(m_state, this);
        lua_pushlightuserdata(m_state, const_cast<Function*>(&function));
        lua_pushcclosure(m_state, callFunction, 2);
        lua_setglobal(m_state, function.name);
    }
    lua_pushstring(m_state, kSourceFolder);
    lua_setglobal(m_state, "SOURCE_FOLDER");
    // Comes after the libraries and SOURCE_FOLDER are set, since the chunk uses both.
    run("dofile(SOURCE_FOLDER .. 'tools/drive/prelude.lua')", "=prelude");
}

Scenario::~Scenario() { lua_close(m_state); }

void Scenario::playFile(const std::string& path) {
    auto code = engine::readFile(path);
    if (!code) fail("Cannot read {}", path);
    fingerprintShots(std::filesystem::path(path).replace_extension(".shots").string(), Shots::asked());
    play(*code, "@" + path);
}

void Scenario::play(const std::string& code, const std::string& chunkName) {
    forgetLook();  // the stage may have changed since the last scenario
    run(code, chunkName);
    // Finds what was logged after the last function call. If this or the run fails, the shots are
    // not finished.
    checkErrors(m_state);
    if (m_shots) {
        engine::Size window = engine::View::shared().getFrameSize();
        m_shots->finish(fmt::format("{}x{}", int(window.width), int(window.height)));
    }
}

void Scenario::run(const std::string& code, const std::string& chunkName) {
    // Clears what an earlier run left, so that the handler lands at index 1, where lua_pcall looks
    // for it.
    lua_settop(m_state, 0);
    lua_pushcfunction(m_state, addLines);
    if (luaL_loadbuffer(m_state, code.data(), code.size(), chunkName.c_str()) != 0 ||
        lua_pcall(m_state, 0, 0, 1) != 0) {
        fail("{}", lua_tostring(m_state, -1));
    }
}

int Scenario::callFunction(lua_State* state) {
    auto& scenario = *static_cast<Scenario*>(lua_touserdata(state, lua_upvalueindex(1)));
    auto& function = *static_cast<const Function*>(lua_touserdata(state, lua_upvalueindex(2)));
    try {
        int results = 0;
        // If the game logged an error, checkErrors throws in place of the function's own
        // exception; the outer try takes either.
        try {
            results = function.call(scenario, state);
        } catch (const std::runtime_error&) {
            scenario.checkErrors(state);  // most likely the cause
            throw;
        }
        scenario.checkErrors(state);
        return results;
    } catch (const std::runtime_error& error) {
        // Lua copies the text, which outlives the exception. lua_error waits until the handler is
        // left, since it may jump past C++ cleanup.
        lua_pushfstring(state, "%s: %s", function.name, error.what());
    }
    return lua_error(state);
}

bool Scenario::isAllowed(lua_State* state, const std::string& error) const {
    return std::ranges::any_of(m_allowedErrors, [&](const std::string& pattern) {
        // Plain text first, so that a pattern with brackets or dots also matches literally.
        if (error.find(pattern) != error.npos) return true;
        lua_pushstring(state, error.c_str());
        lua_getfield(state, -1, "find");
        lua_insert(state, -2);
        lua_pushstring(state, pattern.c_str());
        // A malformed pattern counts as no match. One value is left either way, and popping it
        // restores the stack, which may hold the results of the function just called.
        bool found = lua_pcall(state, 2, 1, 0) == 0 && lua_toboolean(state, -1);
        lua_pop(state, 1);
        return found;
    });
}

void Scenario::checkErrors(lua_State* state) {
    // Without a frame since the last check, no request can have been answered.
    unsigned frame = engine::Director::shared()->getTotalFrames();
    if (std::exchange(m_checkedFrame, frame) != frame) m_session.logServerFaults();
    for (const std::string& error : m_session.takeErrors()) {
        // The list is kept between checks, so a script that catches the failure with pcall fails
        // again at the next one. An error already found in that text is not added twice.
        if (!isAllowed(state, error) && m_loggedErrors.find(error) == error.npos) m_loggedErrors += "\n  " + error;
    }
    if (!m_loggedErrors.empty()) fail("the game logged an error:{}", m_loggedErrors);
}

}  // namespace drive
