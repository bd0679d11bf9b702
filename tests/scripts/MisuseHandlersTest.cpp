// Scripts whose handlers misuse the host: one that calls itself back through the game, one that answers a list of a
// hundred million rows, one that leaves its back-key handler behind. Each meets a script error or a refusal, and the
// game goes on.
#include <sstream>

#include "components/DRoot.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/script/ScriptObjects.h"
#include "scripting/Bindings.h"
#include "scripting/ScriptHost.h"
#include "tests/core/Scripts.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Stage.h"
#include "tools/drive/Scenario.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

using engine::ScriptEngine;
using testing::HasSubstr;

constexpr const char* kNestingError = "calls into scripts nested more than 200 deep";

// `rows(kind, misuse)` makes a script table of three rows of 40 in a view of 100 whose handler counts the events of
// that kind in `calls` and, while `reenter` is set, does `misuse(table)` in each.
constexpr const char* kPrelude = R"(
    calls, reenter = 0, false
    function __G__TRACKBACK__(message)
        traced = (traced or 0) + 1
        trace = message
        return message
    end
    function rows(kind, misuse)
        local handler = LuaEventHandler:create(function(event, table, index, recycled)
            if event == kind then
                calls = calls + 1
                if reenter then misuse(table) end
            end
            if event == 'numberOfCells' then return 3 end
            if event == 'cellSize' then return Size(100, 40) end
            if event == 'cellAtIndex' then return recycled or TableViewCell:create() end
        end)
        local list = LuaTableView:createWithHandler(handler, Size(100, 100))
        root:addChild(list)
        return list
    end
)";

class MisuseHandlers : public testing::Test {
protected:
    MisuseHandlers() {
        engine::AutoreleasePool pool;
        root = stage.add(DRoot::create());
        lua_State* state = test::scriptState();
        luaopen_ScriptHost(state);
        luaopen_TARV(state);
        engine::pushScriptObject(state, root, "Node");
        lua_setglobal(state, "root");
        run(kPrelude);
    }
    ~MisuseHandlers() override { root->removeFromParent(); }

    // As the host runs a script: any error goes to the trace handler.
    static void run(const std::string& code) {
        EXPECT_EQ(ScriptEngine::defaultEngine()->executeString(code), 0) << test::evaluate("trace");
    }
    static int number(const std::string& expression) { return std::stoi(test::evaluate(expression)); }
    static engine::Node* node(const char* global) {
        lua_getglobal(test::scriptState(), global);
        auto* node = dynamic_cast<engine::Node*>(engine::toScriptObject(test::scriptState(), -1));
        lua_pop(test::scriptState(), 1);
        return node;
    }

    test::Stage stage;
    RefPtr<DRoot> root;
};

// What the host calls a script for, each provoked once with a handler that calls itself back through it.
struct Reentry {
    const char* kind;
    const char* setup;    // with `reenter` off
    const char* provoke;  // a script's call, before a tap on `item` or a frame
    enum { kScript, kTap, kFrame } by = kScript;
    const char* logged = nullptr;  // what each line that the game logs meanwhile names
};

const Reentry kReentries[] = {
    {"row count", "list = rows('numberOfCells', function(table) table:reloadData() end)", "list:reloadData()"},
    {"row size", "list = rows('cellSize', function(table) table:reloadData() end)", "list:reloadData()"},
    // The rows whose cell was refused are left blank, with the script's error for each.
    {"cell", "list = rows('cellAtIndex', function(table) table:reloadData() end)", "list:reloadData()",
     Reentry::kScript, "LuaEventHandler.tableCellAtIndex"},
    {"scroll",
     "list = rows('scroll', function(table) "
     "  table:setContentOffset(Point(0, table:getContentOffset().y + 1)) "
     "end)",
     "list:setContentOffset(Point(0, -15))"},
    {"tap",
     "item = MenuItem:create() item:setContentSize(Size(100, 100)) "
     "item:registerScriptTapHandler(function(tag, sender) "
     "  calls = calls + 1 "
     "  if reenter then sender:activate() end "
     "end) "
     "local menu = Menu:createWithItem(item) menu:setPosition(Point(200, 200)) root:addChild(menu)",
     nullptr, Reentry::kTap},
    // Each action that starts runs another on the same node; the frame's call starts the first.
    {"timer",
     "armed = false "
     "local function tick(t, node) "
     "  calls = calls + 1 "
     "  if not reenter then return end "
     "  if t ~= 'start' then if not armed then return end armed = false end "
     "  node:runAction(LuaCallFuncInterval:create(1, tick)) "
     "end "
     "root:runAction(LuaCallFuncInterval:create(10, tick))",
     "armed = true", Reentry::kFrame},
    {"notification",
     "center = NotificationCenter:sharedNotificationCenter().__Notification__ "
     "center:registerScriptObserver(root, function() "
     "  calls = calls + 1 "
     "  if reenter then center:postNotification('weekly onback') end "
     "end, 'weekly onback')",
     "center:postNotification('weekly onback')"},
};

TEST_F(MisuseHandlers, AHandlerThatCallsItselfBackMeetsAnErrorAndTheGameGoesOn) {
    for (const Reentry& reentry : kReentries) {
        SCOPED_TRACE(reentry.kind);
        test::LoggedErrors errors(false);
        run(std::string("calls, traced, trace, reenter = 0, nil, nil, false ") + reentry.setup);
        auto provoke = [&] {
            if (reentry.provoke) run(reentry.provoke);
            if (reentry.by == Reentry::kTap) stage.tap(node("item"));
            if (reentry.by == Reentry::kFrame) stage.runFrames(1);
        };
        run("calls, reenter = 0, true");
        provoke();
        EXPECT_EQ(number("traced or 0"), 1) << "one error, through the scripts' trace handler";
        EXPECT_THAT(test::evaluate("trace"), HasSubstr(kNestingError));
        // As deep as the bound, and no further: the calls after the refused one are refused at once.
        const int calls = number("calls");
        EXPECT_GE(calls, ScriptEngine::kMostNestedCalls - 2);
        EXPECT_LE(calls, ScriptEngine::kMostNestedCalls + 2);
        EXPECT_EQ(lua_gettop(test::scriptState()), 0);
        stage.runFrames(1);

        // The same handler, no longer calling itself back, is called as before.
        run("calls, traced, reenter, armed = 0, nil, false, true");
        provoke();
        EXPECT_GE(number("calls"), 1);
        EXPECT_EQ(test::evaluate("traced"), "nil") << test::evaluate("trace");
        run("if list then list:removeFromParent() list = nil end "
            "if center then center:unregisterScriptObserver(root, 'weekly onback') center = nil end "
            "root:stopAllActions()");
        std::istringstream lines(errors.text());
        for (std::string line; std::getline(lines, line);) {
            EXPECT_THAT(line, HasSubstr(reentry.logged ? reentry.logged : "(nothing logged)"));
        }
    }
}

TEST_F(MisuseHandlers, WithoutATraceHandlerTheNestingErrorIsLoggedWithItsTraceback) {
    run("__G__TRACKBACK__ = nil "
        "list = rows('numberOfCells', function(table) table:reloadData() end) "
        "reenter = true");
    test::LoggedErrors errors;
    run("local function again() list:reloadData() end again()");
    EXPECT_THAT(errors.text(), testing::AllOf(HasSubstr(kNestingError), HasSubstr("stack traceback")));
    EXPECT_EQ(lua_gettop(test::scriptState()), 0);
}

// A scroll handler that holds the offset where it is: the offset it sets once more tells it nothing.
TEST_F(MisuseHandlers, AnOffsetSetWhereItIsTellsTheScrollHandlerNothing) {
    run("reenter = true "
        "list = rows('scroll', function(table) table:setContentOffset(Point(0, -10)) end)");
    EXPECT_EQ(number("calls"), 0) << "made at rest at the top";
    run("list:setContentOffset(Point(0, -10))");
    EXPECT_EQ(number("calls"), 1);
    run("list:setContentOffset(Point(0, -10))");
    EXPECT_EQ(number("calls"), 1);
    run("list:setContentOffset(Point(0, -15))");
    EXPECT_EQ(number("calls"), 3) << "the offset set, then the one that the handler set";
    EXPECT_EQ(test::evaluate("list:getContentOffset().y"), "-10");
    EXPECT_EQ(test::evaluate("traced"), "nil") << test::evaluate("trace");

    // A reload that leaves the offset where it was still shows the rows in view.
    run("reenter = false list:setContentOffset(Point(0, -20)) list:reloadData()");
    EXPECT_EQ(test::evaluate("list:cellAtIndex(0) ~= nil and list:cellAtIndex(2) ~= nil"), "true");
}

TEST_F(MisuseHandlers, ACountBeyondEveryListOfTheGameIsRefusedAndReadAsNoRows) {
    run("function counted(count) "
        "  sizes = 0 "
        "  return LuaTableView:createWithHandler(LuaEventHandler:create(function(event, table, index, recycled) "
        "    if event == 'numberOfCells' then return count end "
        "    if event == 'cellSize' then sizes = sizes + 1 return Size(100, 1) end "
        "    if event == 'cellAtIndex' then return recycled or TableViewCell:create() end "
        "  end), Size(100, 100)) "
        "end");
    for (const char* count : {"1e8", "2^31 - 1", "2^40", "10001"}) {
        SCOPED_TRACE(count);
        test::LoggedErrors errors;
        run(std::string("list = counted(") + count + ")");
        EXPECT_TRUE(errors.mention("rows refused")) << errors.text();
        EXPECT_EQ(number("sizes"), 0);
        EXPECT_EQ(test::evaluate("list:cellAtIndex(0)"), "nil");
        EXPECT_EQ(test::evaluate("list:getContentSize().height"), "0");
    }
    run("list = counted(10000)");
    EXPECT_GE(number("sizes"), 10000);
    EXPECT_EQ(test::evaluate("list:getContentSize().height"), "10000");
}

// A back-key handler goes with the proxy that made it, and so with the screen that holds the proxy.
TEST_F(MisuseHandlers, ABackKeyHandlerGoesWithItsProxy) {
    {
        engine::AutoreleasePool pool;
        run("keys = 0 "
            "local proxy = LayoutProxy:create() "
            "proxy:handleKeypad(function() keys = keys + 1 end) "
            "proxy:releaseMembers()");
        engine::KeypadDispatcher::shared()->dispatchBack();
        EXPECT_EQ(number("keys"), 1) << "heard while the proxy lives, even with its names released";
    }
    engine::KeypadDispatcher::shared()->dispatchBack();
    EXPECT_EQ(number("keys"), 1);
}

// The weekly screen's script replaced by one whose first list's row count reloads the list, whose second answers a
// hundred million rows, whose third holds its offset in its scroll handler, and which hears the back key, an event
// and the frames.
constexpr const char* kMisusingWeekly = R"(
    local screen = require("screen")
    local view = screen.open("weekly.weekly", "ui/ccb/weekly/weekly")
    local function list(y, answer)
        local handler = LuaEventHandler:create(function(event, table, index, recycled)
            if event == "cellSize" then return Size(600, 80) end
            if event == "cellAtIndex" then return recycled or TableViewCell:create() end
            return answer(event, table)
        end)
        local table = LuaTableView:createWithHandler(handler, Size(600, 200))
        table:setPosition(Point(20, y))
        view.root:addChild(table)
    end
    list(100, function(event, table)
        if event == "numberOfCells" then table:reloadData() return 3 end
    end)
    list(320, function(event) if event == "numberOfCells" then return 1e8 end end)
    list(540, function(event, table)
        if event == "numberOfCells" then return 5 end
        if event == "scroll" then
            scrolls = (scrolls or 0) + 1
            table:setContentOffset(Point(0, -120))
        end
    end)
    backKeys, updates, ticks = backKeys or 0, updates or 0, ticks or 0
    view.proxy:handleKeypad(function() backKeys = backKeys + 1 end)
    screen.events():registerScriptObserver(view.host, function() updates = updates + 1 end, "weekly update")
    view.root:runAction(LuaCallFuncInterval:create(1000, function() ticks = ticks + 1 end))
    screen.events():registerScriptObserver(view.host, screen.goHome, "weekly onback")
)";

std::string scriptGlobal(const char* name) {
    lua_getglobal(test::scriptState(), name);
    std::string value = luaL_optstring(test::scriptState(), -1, "nil");
    lua_pop(test::scriptState(), 1);
    return value;
}

TEST(MisusingScreen, MeetsErrorsAndRefusalsAndLeavesNoBackKeyHandlerBehind) {
    test::provideFile(std::string("weekly/weekly.lua") + kEncryptedExtension,
                      EncodeAES(build::kScriptKey, kMisusingWeekly));
    drive::Session session;
    drive::Scenario scenario{session};
    test::CapturedLog errors;
    scenario.play(R"(
        allowError("nested more than 200 deep")
        allowError("rows refused")
        login()
        navigate(40)
        wait(0.5)
        equal(screen(), "Weekly")
        drag(320, 600, 320, 700)
        post("weekly update")
        wait(0.5)
        back()
        wait(0.5)
        equal(screen(), "HomeView")
        for visit = 1, 2 do
            navigate(40)
            wait(0.5)
            equal(screen(), "Weekly")
            navigate(NAV.Home)
            wait(0.5)
        end
    )");
    // One error for the list that reloads itself at each of the three visits, and none for the one that holds its
    // offset.
    EXPECT_EQ(scriptGlobal("backKeys"), "1");
    EXPECT_EQ(scriptGlobal("updates"), "1");
    const std::string ticks = scriptGlobal("ticks");
    EXPECT_NE(ticks, "0");
    EXPECT_NE(scriptGlobal("scrolls"), "nil") << "the drag reached the list that holds its offset";
    auto count = [text = errors.text()](const std::string& words) {
        std::size_t found = 0;
        for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("nested more than 200 deep"), 3u) << errors.text();
    EXPECT_EQ(count("rows refused"), 6u) << errors.text();

    scenario.play(R"(
        equal(screen(), "HomeView")
        post("weekly update")
        back()
        wait(0.5)
    )");
    // The weekly screen's handlers have gone with it.
    EXPECT_EQ(scriptGlobal("backKeys"), "1");
    EXPECT_EQ(scriptGlobal("updates"), "1");
    EXPECT_EQ(scriptGlobal("ticks"), ticks);
}

}  // namespace
