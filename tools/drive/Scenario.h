#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/drive/Session.h"
#include "tools/drive/Shots.h"

struct lua_State;

namespace drive {

// A Lua state of its own with the functions of docs/scenarios.md, which play a session.
class Scenario {
public:
    explicit Scenario(Session& session);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Both throw std::runtime_error, naming the line, on a Lua error or one that the game logs. A file's shots are
    // held to the fingerprints beside it, or rewrite them when TARV_SHOTS_REWRITE is set.
    void playFile(const std::string& path);
    void play(const std::string& code, const std::string& chunkName = "=scenario");
    // From now on, `shot` holds the frames to the fingerprints in this file.
    void fingerprintShots(std::string file, Shots::Rewrite rewrite = Shots::Rewrite::none) {
        m_shots.emplace(std::move(file), rewrite);
    }

    Session& session() { return m_session; }
    Shots* shots() { return m_shots ? &*m_shots : nullptr; }
    void allowError(std::string pattern) { m_allowedErrors.push_back(std::move(pattern)); }

private:
    static int callFunction(lua_State* state);
    void run(const std::string& code, const std::string& chunkName);
    bool isAllowed(lua_State* state, const std::string& error) const;
    void checkErrors(lua_State* state);

    Session& m_session;
    lua_State* m_state;
    std::vector<std::string> m_allowedErrors;
    std::optional<Shots> m_shots;
    unsigned m_checkedFrame = 0;
    std::string m_loggedErrors;  // never cleared, so that a `pcall` cannot hide them
};

}  // namespace drive
