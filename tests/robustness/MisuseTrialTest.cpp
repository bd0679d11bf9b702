// The misuse trial (tests/robustness/misuse/trial.lua) in a logged-in game: every function of the binding list called
// with wild arguments, at load and from each kind of handler that the game calls, meets at most a Lua error, and the
// back key still leads home. A crash or a hang names the call that was under way.
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest-spi.h>
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptObjects.h"
#include "engine/widget/Menu.h"
#include "scripting/HostGlue.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/LuaTableView.h"

#include "tests/robustness/Trials.h"
#include "tests/support/Support.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Scenario.h"
#include "utils/Notification.h"

namespace {

namespace fs = std::filesystem;
using engine::ScriptEngine;

// Functions whose job is to end or leave the game, or to take its shared parts away: each is called in a game of its
// own, and left out of the others.
const std::map<std::string, std::string> kAlone = {
    {"GameManager.purgeGameManager", "drops the game manager, and the script engine with it"},
    {"GameManager.goScene", "leaves the screen on show"},
    {"DataManager.purgeSharedDataManager", "drops every model"},
    {"TimerUtil.purgeTimerUtil", "drops the game's timers"},
    {"NotificationCenter.purgeNotificationCenter", "drops the game's events"},
    {"SystemUtil.openURL", "leaves the game for a link"},
    {"UserInfoView.purgeUserInfoView", "drops the header"},
    {"ShaderCache.purgeSharedShaderCache", "drops the shaders"},
    {"ResourceManager.purgeResourceManager", "drops the resources"},
    {"PlatformManager.purgePlatformManager", "drops the platform, and the login with it"},
    {"Game.NavigateTo", "leaves the screen on show"},
    {"LuaContainer.showInfoView", "opens a view over the screen on show"},
    {"Game.setTouchEnable", "switches the game's touches off, until the back key"},
};
// Of those, the ones after which the back key must still lead home: they only switch the touches off, or open a view.
const std::set<std::string> kAloneWayHome = {"Game.setTouchEnable", "LuaContainer.showInfoView"};

// What the trial does now, for the crash handler and the watchdog; written from the main thread only.
char g_at[1024] = "starting";
std::atomic<long> g_stamp{0};
std::string g_sceneLeft;  // the function after which the screen on show changed

// Aborts, naming the call, when the trial makes no progress for that long.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              long seen = -1;
              auto since = std::chrono::steady_clock::now();
              while (!m_done) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (g_stamp != seen) {
                      seen = g_stamp;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > limit) {
                      const char hang[] = "\nmisuse trial: no progress, a hang";
                      (void)!write(2, hang, sizeof hang - 1);
                      test::crashes::sayWhere();
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// The host's side of the trial: its clock, its hold on engine objects and its note of the call under way.
std::vector<RefPtr<engine::Object>> g_kept;

int seconds(lua_State* state) {
    using namespace std::chrono;
    lua_pushnumber(state, duration<double>(steady_clock::now().time_since_epoch()).count());
    return 1;
}
int keep(lua_State* state) {
    if (engine::Object* object = engine::toScriptObject(state, 1)) g_kept.emplace_back(object);
    return 0;
}
int note(lua_State* state) {
    std::snprintf(g_at, sizeof g_at, "%s", luaL_checkstring(state, 1));
    static const bool verbose = std::getenv("TARV_MISUSE_VERBOSE") != nullptr;
    if (std::strncmp(g_at, "function ", 9) == 0) {
        if (verbose) std::fprintf(stderr, "misuse trial: %s\n", g_at);
        // The first function after whose calls another screen is on show.
        static const std::string shown = drive::screenName();
        static std::string last;
        if (g_sceneLeft.empty() && drive::screenName() != shown) g_sceneLeft = last;
        last = g_at + 9;
    }
    ++g_stamp;
    return 0;
}

// Dotted name to the signatures of its overloads: the generated glue's lists, then the hand-written modules'.
std::map<std::string, std::vector<std::string>> bindingSignatures() {
    std::map<std::string, std::vector<std::string>> all;
    for (const auto& entry : fs::directory_iterator(TARV_GLUE)) {
        if (entry.path().extension() != ".signatures" || entry.path().stem() == "Probe") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::string path, overload;
            std::getline(fields, path, '\t');
            std::vector<std::string>& overloads = all[path];
            overloads.clear();
            while (std::getline(fields, overload, '\t')) overloads.push_back(overload);
        }
    }
    for (const auto& [path, overloads] : glue::registeredSignatures()) all[path] = overloads;
    return all;
}

// The functions of the api lists, which the game's scripts rely on.
std::vector<std::string> listedFunctions() {
    std::vector<std::string> functions;
    for (const auto& entry : fs::directory_iterator(TARV_API_LISTS)) {
        if (entry.path().stem() == "Probe") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string kind, name;
            if (words >> kind >> name && kind == "function") functions.push_back(name);
        }
    }
    return functions;
}

void pushStrings(lua_State* state, const std::vector<std::string>& strings) {
    lua_createtable(state, static_cast<int>(strings.size()), 0);
    for (std::size_t i = 0; i < strings.size(); ++i) {
        lua_pushstring(state, strings[i].c_str());
        lua_rawseti(state, -2, static_cast<int>(i + 1));
    }
}

struct Options {
    std::vector<std::string> listed = listedFunctions();
    std::string only;         // one function alone, or all of them but those of kAlone
    bool wayHome = true;      // whether the back key must still lead home: not after what leaves the game
    int part = 0, parts = 1;  // the share of the other classes' values that each place is given
};

// Loads the trial into the game's state as the global `misuse`.
void loadTrial(const Options& options) {
    lua_State* state = ScriptEngine::defaultEngine()->state();
    ASSERT_EQ(luaL_loadfile(state, TARV_MISUSE_TRIAL), 0) << lua_tostring(state, -1);
    lua_newtable(state);
    lua_newtable(state);
    for (const auto& [path, overloads] : bindingSignatures()) {
        pushStrings(state, overloads);
        lua_setfield(state, -2, path.c_str());
    }
    lua_setfield(state, -2, "signatures");
    lua_newtable(state);
    for (const std::string& path : options.listed) {
        lua_pushboolean(state, 1);
        lua_setfield(state, -2, path.c_str());
    }
    lua_setfield(state, -2, "listed");
    lua_newtable(state);
    for (const auto& [path, why] : kAlone) {
        lua_pushstring(state, why.c_str());
        lua_setfield(state, -2, path.c_str());
    }
    lua_setfield(state, -2, "apart");
    if (!options.only.empty()) {
        lua_pushstring(state, options.only.c_str());
        lua_setfield(state, -2, "only");
    }
    if (options.parts == 1) {
        lua_pushstring(state, "all");
    } else {
        lua_newtable(state);
        lua_pushinteger(state, options.part);
        lua_setfield(state, -2, "part");
        lua_pushinteger(state, options.parts);
        lua_setfield(state, -2, "parts");
    }
    lua_setfield(state, -2, "classes");
    // Scripts cannot make a plain userdata of their own.
    lua_newuserdata(state, 1);
    lua_setfield(state, -2, "plain");
    for (auto [name, function] :
         {std::pair<const char*, lua_CFunction>{"seconds", seconds}, {"keep", keep}, {"at", note}}) {
        lua_pushcfunction(state, function);
        lua_setfield(state, -2, name);
    }
    ASSERT_EQ(lua_pcall(state, 1, 1, 0), 0) << lua_tostring(state, -1);
    lua_setglobal(state, "misuse");
}

template <class T>
T* scriptGlobal(const char* name) {
    lua_State* state = ScriptEngine::defaultEngine()->state();
    lua_getglobal(state, name);
    auto* object = dynamic_cast<T*>(engine::toScriptObject(state, -1));
    lua_pop(state, 1);
    return object;
}

bool done() {
    lua_State* state = ScriptEngine::defaultEngine()->state();
    lua_getglobal(state, "misuse_done");
    const bool finished = lua_toboolean(state, -1);
    lua_pop(state, 1);
    return finished;
}

// A kind of handler that the game calls: the script that makes it, each handler running a step of the trial, and how
// the game is made to call it once.
struct Kind {
    const char* name;
    const char* setup;
    void (*provoke)(drive::Session&);
};

constexpr const char* kStep = "misuse_done = misuse.step(0.1)";

// A table of one row whose handler runs a step at events of one kind; five rows for the scroll.
std::string tableSetup(const char* event) {
    return std::string("local rows = '") + event + "' == 'scroll' and 5 or 1 " +
           "misuse_table = LuaTableView:createWithHandler(LuaEventHandler:create(function(event, t, index, recycled) "
           "  if event == '" +
           event + "' then " + kStep +
           " end "
           "  if event == 'numberOfCells' then return rows end "
           "  if event == 'cellSize' then return Size(100, 40) end "
           "  if event == 'cellAtIndex' then return recycled or TableViewCell:create() end "
           "end), Size(100, 100)) "
           "misuse.keep(misuse_table)";
}

void reload(drive::Session&) { scriptGlobal<engine::TableView>("misuse_table")->reloadData(); }

const Kind kKinds[] = {
    {"load", "", [](drive::Session&) { ScriptEngine::defaultEngine()->executeString(kStep); }},
    {"tap",
     "misuse_item = MenuItem:create() misuse.keep(misuse_item) "
     "misuse_item:registerScriptTapHandler(function() misuse_done = misuse.step(0.1) end)",
     [](drive::Session&) { scriptGlobal<engine::MenuItem>("misuse_item")->activate(); }},
    {"count", nullptr, reload},
    {"size", nullptr, reload},
    {"cell", nullptr, reload},
    {"scroll", nullptr,
     [](drive::Session&) {
         static bool down = false;
         down = !down;
         scriptGlobal<engine::ScrollView>("misuse_table")->setContentOffset(engine::Point(0, down ? -20 : -10));
     }},
    {"timer",
     "misuse_node = Node:create() misuse.keep(misuse_node) "
     "misuse_node:runAction(LuaCallFuncInterval:create(1e9, function() misuse_done = misuse.step(0.1) end))",
     [](drive::Session& session) { session.runFrames(1); }},
    {"notification",
     "misuse_target = Node:create() misuse.keep(misuse_target) "
     "NotificationCenter:sharedNotificationCenter().__Notification__:registerScriptObserver(misuse_target, "
     "  function() misuse_done = misuse.step(0.1) end, 'misuse trial')",
     [](drive::Session&) { globalEvents()->postNotification("misuse trial"); }},
    {"back key",
     "misuse_keys = LuaEventHandler:create(function() misuse_done = misuse.step(0.1) end) misuse.keep(misuse_keys)",
     [](drive::Session&) { scriptGlobal<LuaEventHandler>("misuse_keys")->keyBackClicked(); }},
};

const char* tableEvent(const std::string& kind) {
    return kind == "count" ? "numberOfCells" : kind == "size" ? "cellSize" : kind == "cell" ? "cellAtIndex" : "scroll";
}

// Logs in, runs the trial from the handlers of one kind until every call is made, then goes to a screen and back
// home by the back key. Gives the trial's report, and fails on what it found.
std::string play(const Kind& kind, const Options& options) {
    test::watchCrashes("\nmisuse trial: the game died at ", g_at);
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.allowError("");
    scenario.play("login()");
    loadTrial(options);
    lua_State* state = ScriptEngine::defaultEngine()->state();
    const std::string setup = kind.setup ? kind.setup : tableSetup(tableEvent(kind.name));
    EXPECT_EQ(luaL_dostring(state, setup.c_str()), 0) << lua_tostring(state, -1);
    if (auto* node = scriptGlobal<engine::Node>("misuse_node")) {
        engine::Director::shared()->getRunningScene()->addChild(node);
    }
    // An error that escapes the trial's own protected calls reaches the scripts' trace handler.
    EXPECT_EQ(luaL_dostring(state,
                            "misuse_escapes = {} function __G__TRACKBACK__(message) "
                            "misuse_escapes[#misuse_escapes + 1] = tostring(message) return message end"),
              0);
    {
        Watchdog watchdog{std::chrono::seconds(60)};
        const auto start = std::chrono::steady_clock::now();
        long provoked = 0;
        while (!done()) {
            kind.provoke(session);
            ++provoked;
            if (provoked % 20 == 0) session.runFrames(1);
            if (std::chrono::steady_clock::now() - start > std::chrono::minutes(15)) {
                ADD_FAILURE() << "the trial did not end: at " << g_at;
                break;
            }
        }
    }
    std::snprintf(g_at, sizeof g_at, "the way home after the trial");
    std::string report;
    {
        std::string escapes =
            luaL_dostring(state, "return table.concat(misuse_escapes, '\\n', 1, math.min(5, #misuse_escapes))") == 0
                ? lua_tostring(state, -1)
                : "the trial's state is gone";
        lua_pop(state, 1);
        EXPECT_EQ(escapes, "") << "errors that escaped the trial's protected calls";
        EXPECT_EQ(luaL_dostring(state,
                                "local reached, listed = misuse.count() "
                                "return string.format('reached %d of %d listed functions in %d calls', "
                                "reached, listed, misuse.calls), table.concat(misuse.unreached(), ' ')"),
                  0);
        report = std::string(kind.name) + ": " + lua_tostring(state, -2);
        EXPECT_EQ(std::string(lua_tostring(state, -1)), "") << "listed functions that no call reached";
        lua_pop(state, 2);
    }
    std::printf("misuse trial, %s\n", report.c_str());
    if (!g_sceneLeft.empty()) std::printf("misuse trial: the screen on show changed with %s\n", g_sceneLeft.c_str());
    EXPECT_EQ(luaL_dostring(state, "misuse.release()"), 0) << lua_tostring(state, -1);
    luaL_dostring(state, "__G__TRACKBACK__ = nil misuse = nil collectgarbage()");
    g_kept.clear();
    if (!options.wayHome) return report;
    scenario.play(test::kWayHome);
    return report;
}

class MisuseTrial : public testing::TestWithParam<int> {};

TEST_P(MisuseTrial, EveryBoundFunctionMeetsWildArgumentsWithAtMostALuaError) {
    const Kind& kind = kKinds[GetParam()];
    Options options;
    if (const char* only = std::getenv("TARV_MISUSE_ONLY")) options.only = only;
    // At load each place gets a value of every other class; each handler kind a share of them.
    if (GetParam() > 0) options.part = GetParam() % 4, options.parts = 4;
    play(kind, options);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MisuseTrial, testing::Range(0, static_cast<int>(std::size(kKinds))));

// The trial's own check: a listed function that no call reaches fails it, by name.
TEST(MisuseTrialReach, AListedFunctionThatNoCallReachesIsNamed) {
    static Options options;
    options.listed = {"Node.setTag", "Node.setNoSuchThing"};
    EXPECT_NONFATAL_FAILURE(play(kKinds[0], options), "Node.setNoSuchThing");
}

class MisuseTrialAlone : public testing::TestWithParam<std::string> {};

// Each function that ends or leaves the game, in a game of its own: it may not crash, and need not leave the way home
// unless it is one of kAloneWayHome.
TEST_P(MisuseTrialAlone, MeetsWildArgumentsInAGameOfItsOwn) {
    Options options;
    options.only = GetParam();
    options.wayHome = kAloneWayHome.contains(GetParam());
    play(kKinds[0], options);
}

std::vector<std::string> aloneNames() {
    std::vector<std::string> names;
    for (const auto& [path, why] : kAlone) names.push_back(path);
    return names;
}
INSTANTIATE_TEST_SUITE_P(Functions, MisuseTrialAlone, testing::ValuesIn(aloneNames()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

}  // namespace
