/*
 * Drives LuaEventHandler from C++ and compares what its Lua function was given with what came
 * back. The fixture's function logs to the global `calls`, which takeCalls reads and clears, and
 * returns the global `answer`, which a test sets beforehand. Stack heights are checked too, since
 * a callback that left a value behind would disturb a binding in progress.
 */
#include "scripting/LuaEventHandler.h"

#include "engine/net/HttpRequest.h"
#include "scripting/LuaCallFuncInterval.h"
#include "tests/core/Scripts.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;

// Its function writes each call's arguments down, objects by their type, and gives the global `answer`.
class ScriptEvents : public testing::Test {
protected:
    // The types are declared before any object is pushed, so that tolua.type can name it. Size
    // gets an empty base in place of the default object type.
    ScriptEvents() {
        for (const char* type : {"Node", "Control", "TableView", "TableViewCell", "HttpResponse", "LuaEventHandler"}) {
            test::declareType(type);
        }
        test::declareType("Size", "");
    }

    std::string takeCalls() { return test::evaluate("(function() local all = calls calls = nil return all end)()"); }
    void answerWith(void* value, const char* type) {
        tolua_pushusertype(test::scriptState(), value, type);
        lua_setglobal(test::scriptState(), "answer");
    }

    test::Stage stage;
    // Declared ahead of handler, whose initialiser reads it.
    int function = test::handler(R"(function(...)
        local words = {}
        for index = 1, select('#', ...) do
            local value = select(index, ...)
            words[index] = type(value) == 'userdata' and tolua.type(value) or tostring(value)
        end
        calls = (calls or '') .. table.concat(words, ' ') .. ';'
        return answer
    end)");
    LuaEventHandler* handler = LuaEventHandler::create()->handle(function);
};

TEST_F(ScriptEvents, ArriveWithTheirArguments) {
    handler->keyBackClicked();
    handler->keyMenuClicked();
    handler->controlAction(Node::create(), 32);
    // The callback passes its argument as Object until setTypename names another type.
    handler->action(Node::create());
    handler->setTypename("Node")->action(Node::create());
    // The null text reaches Lua as an empty string, hence the two spaces before 3.
    handler->onIAPBuy(true, "gems", nullptr, 3);
    EXPECT_EQ(takeCalls(), "0;1;Control 32;Object;Node;true gems  3;");

    // A new engine runs after the purge, and the old function id must find nothing in it.
    ScriptEngine::purge();
    test::scriptState();
    handler->keyBackClicked();
    EXPECT_EQ(takeCalls(), "nil");
    EXPECT_EQ(lua_gettop(test::scriptState()), 0);
}

TEST_F(ScriptEvents, AnswerATableAndLeaveTheStackAlone) {
    auto* table = TableView::create(LuaEventHandler::create(), {100, 100});
    lua_pushstring(test::scriptState(), "a binding's argument");

    // `answer` is still nil here, which counts as no cells and an empty size.
    EXPECT_EQ(handler->numberOfCellsInTableView(table), 0u);
    EXPECT_EQ(handler->cellSizeForTable(table), Size());
    handler->tableCellTouched(table, nullptr);
    EXPECT_EQ(takeCalls(), "numberOfCells TableView;cellSize TableView -1;cellTouched TableView nil nil;");

    for (auto [answer, cells] : {std::pair{"answer = true", 1u}, {"answer = 7", 7u}, {"answer = -1", 0u}}) {
        ScriptEngine::current()->executeString(answer);
        EXPECT_EQ(handler->numberOfCellsInTableView(table), cells) << answer;
    }
    Size size(100, 20);
    answerWith(&size, "Size");
    EXPECT_EQ(handler->tableCellSizeForIndex(table, 2), size);
    {
        // `answer` still holds the Size, which is no cell, so it is refused with an error.
        test::LoggedErrors errors;
        EXPECT_EQ(handler->tableCellAtIndex(table, 0), nullptr);
        EXPECT_TRUE(errors.mention("LuaEventHandler.tableCellAtIndex"));
    }
    auto* cell = TableViewCell::create();
    answerWith(cell, "TableViewCell");
    takeCalls();
    EXPECT_EQ(handler->tableCellAtIndex(table, 4), cell);
    EXPECT_EQ(takeCalls(), "cellAtIndex TableView 4;");
    EXPECT_EQ(lua_gettop(test::scriptState()), 1);
}

TEST_F(ScriptEvents, AnHttpHandlerLivesUntilItsResponse) {
    WeakRef<LuaEventHandler> waiting;
    auto* request = construct<HttpRequest>();
    request->setUrl("http://127.0.0.1:1/");
    request->setRequestType(HttpRequest::kHttpGet);
    {
        AutoreleasePool pool;
        // The closing pool drops its reference, so the handler lives on through the request until
        // the response has been delivered.
        waiting = LuaEventHandler::create()->handle(request, function);
    }
    EXPECT_TRUE(waiting);
    stage.runFrames(2);
    EXPECT_EQ(takeCalls(), "HttpResponse LuaEventHandler;");
    EXPECT_FALSE(waiting);
}

TEST_F(ScriptEvents, TheAppHandlerIsOneAndNoFunctionIsRefused) {
    LuaEventHandler* app = LuaEventHandler::createAppHandler(nullptr, function + 1);
    // The second call gives the same object and swaps its function.
    EXPECT_EQ(LuaEventHandler::createAppHandler(nullptr, function), app);
    EXPECT_EQ(app->getHandler(), function);
    lua_register(test::scriptState(), "bindNothing", [](lua_State*) {
        // Called from inside a Lua C function so that the error has a pcall to land in.
        LuaEventHandler::create()->handle(0);
        return 0;
    });
    EXPECT_EQ(test::evaluate("select(2, pcall(bindNothing))"), "unlocked references are obsolete");
}

TEST_F(ScriptEvents, AnIntervalActionReportsItsProgress) {
    // Lasting two frames, the action reports 0, 0.5 and 1 after its start; the spare frames add
    // nothing.
    stage.add(Node::create())->runAction(LuaCallFuncInterval::create(2 * (1.0f / 60), function));
    stage.runFrames(5);
    EXPECT_EQ(takeCalls(), "start Node;0 Node;0.5 Node;1 Node;");
}

}  // namespace
