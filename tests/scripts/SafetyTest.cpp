// What a script cannot do to the game however it calls the bindings: read freed memory, crash a handler or reach a
// half-made screen.
#include "engine/script/ScriptLimits.h"
#include "engine/script/ScriptObjects.h"
#include "model/DataManager.h"
#include "network/HttpClient.h"
#include "scripting/Bindings.h"
#include "scripting/ScriptHost.h"
#include "tests/core/Scripts.h"
#include "tests/support/Network.h"

namespace {

using testing::HasSubstr;

class Safety : public testing::Test {
protected:
    void SetUp() override {
        luaopen_ScriptHost(test::scriptState());
        luaopen_TARV(test::scriptState());
    }
    static void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(test::scriptState(), code.c_str()), 0) << lua_tostring(test::scriptState(), -1);
    }
    static std::string failure(const std::string& statement) {
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }
    static void collect() { engine::ScriptLimits::collect(test::scriptState()); }
};

// The events of a class's table, called by hand, with too few values or a value of the wrong kind.
TEST_F(Safety, ClassEventsCalledByHandRaiseAnError) {
    for (auto [statement, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Node.__index({})", "error in function '__index'"},
             {"Action.__index({})", "error in function '__index'"},
             {"getmetatable(Node:create()).__index({})", "error in function '__index'"},
             {"Node.__index(Node:create())", "error in function '__index'"},
             {"Node.__newindex({}, 'x')", "error in function '__newindex'"},
             {"getmetatable(Point(1, 2)).__gc({})", "attempt to call field '__gc'"}}) {
        EXPECT_THAT(failure(statement), HasSubstr(message)) << statement;
    }
    EXPECT_EQ(test::evaluate("Node.__index({}, 'x')"), "nil");
    // The collector is kept where no script reaches it: the table has none to call or to replace.
    EXPECT_EQ(test::evaluate("rawget(Point, '.collector') == nil and rawget(Node, '.collector') == nil"), "true");
    EXPECT_THAT(failure("Point['.collector'](Point(1, 2))"), HasSubstr("attempt to call field '.collector'"));
    // The finalizer is the host's, out of a script's reach: a copy that lives stays whole.
    run("spot = Point(1, 2)");
    EXPECT_THAT(failure("getmetatable(spot).__gc(spot)"), HasSubstr("attempt to call field '__gc'"));
    EXPECT_EQ(test::evaluate("spot.x"), "1");
    collect();
}

TEST_F(Safety, FieldsOfStructuresComeBackAsCopies) {
    run("rect = Rect(1, 2, 3, 4) rect.origin.x = 9 rect.size.width = 9");
    EXPECT_EQ(test::evaluate("rect.origin.x .. ',' .. rect.size.width"), "1,3");
    // And outlive their owner.
    {
        engine::AutoreleasePool pool;
        run("origin = Rect(1, 2, 3, 4).origin "
            "color = DestinyColorConfig:create().color");
    }
    collect();
    run("origin.x = origin.x + 1");
    EXPECT_EQ(test::evaluate("origin.x .. ',' .. origin.y"), "2,2");
    EXPECT_EQ(test::evaluate("tolua.type(color)"), "Color3B");
    EXPECT_EQ(test::evaluate("color.r"), "0");
}

TEST_F(Safety, ARecordOfAModelThatIsGoneReadsAsInvalid) {
    run("config = DataManager:sharedDataManager():getPlatformModel():getConfig()");
    EXPECT_EQ(test::evaluate("type(config:getUser())"), "string");
    run("DataManager:purgeSharedDataManager()");
    EXPECT_THAT(failure("config:getUser()"), HasSubstr("invalid 'self' in function 'getUser'"));
}

// Every script-run screen, as its host has its layers from the start.
TEST_F(Safety, AScreenMadeByNewCanBeUsed) {
    run("for _, class in ipairs({Wonder, Activity, Weekly, Manor}) do "
        "  local screen = class:new() "
        "  screen:closeInfoView(1) screen:closeInfoView() screen:showInfoView(Node:create()) "
        "screen:showInfoView(Node:create(), false) "
        "  screen:delete() "
        "end");
}

TEST_F(Safety, AScriptHandsItsOwnRequestToAHandler) {
    test::FakeServer server;
    server.reply("Shop_list", "{'n':2}");
    {
        engine::AutoreleasePool pool;
        run("client = GameManager:sharedGameManager():getHttpClient() "
            "request = client:requestFromLua(function() end, 'Shop', 'list', '{}', false, true, false, false) "
            "heard = nil "
            "handler = LuaEventHandler:create() "
            "handler:handleHttpRequest(request, function(response) heard = response end)");
    }
    test::passTime(0);
    EXPECT_EQ(test::evaluate("tolua.type(heard)"), "HttpResponse");
    EXPECT_THAT(failure("request:getRequestDataSize()"), HasSubstr("invalid 'self'"));
}

// The hand-written modules refuse as the generated ones do, and the error carries the script's traceback.
TEST_F(Safety, HandWrittenFunctionsRaiseTheErrorsOfGeneratedOnes) {
    for (auto [statement, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LayoutProxy.getNode(nil, 'x')", "invalid 'self' in function 'LayoutProxy.getNode'"},
             {"LayoutProxy.getNode(Node:create(), 'x')", "argument #1 is 'Node'; 'LayoutProxy' expected"},
             {"ScrollView:create():setDirection(7)", "error in function 'ScrollView.setDirection'"},
             {"NineSlice.getOpacity(nil)", "invalid 'self' in function 'getOpacity'"},
             {"fileContentsForPath({})", "argument #1 is 'table'; 'string' expected"}}) {
        EXPECT_THAT(failure(statement), HasSubstr(message)) << statement;
    }
    test::LoggedErrors errors;
    engine::ScriptEngine::defaultEngine()->executeString(
        "local function fill() LayoutProxy.getNode(nil, 'x') end fill()");
    EXPECT_THAT(errors.text(), testing::AllOf(HasSubstr("invalid 'self' in function 'LayoutProxy.getNode'"),
                                              HasSubstr("stack traceback"), HasSubstr("in function 'fill'")));
}

}  // namespace
