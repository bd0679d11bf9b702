/*
 * Checks the rules that bound classes keep towards scripts: casts between bases, null after
 * destruction, argument errors, overload choice, object identity and who destroys what. The
 * fixture shares one native gadget with Lua as a global, so a test can act on it from either side
 * and compare. Expected failures are caught by pcall inside Lua and matched by their message,
 * while counters in the probe classes show when values are destroyed.
 */
#include "engine/script/Glue.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptLimits.h"
#include "engine/script/ScriptObjects.h"
#include "tests/core/Scripts.h"
#include "tests/scripts/probe/Probe.h"

int luaopen_Probe(lua_State* state);

namespace {

using testing::HasSubstr;

// A script state with the test package, and a gadget that only native code holds, as the global "g".
class Conventions : public testing::Test {
protected:
    // The package is opened first, so that the class Gadget is registered before an object is
    // pushed under that name.
    void SetUp() override {
        luaopen_Probe(test::scriptState());
        // The reference from new belongs to the fixture. A test that releases it early must also
        // set the pointer to null, or TearDown would release it a second time.
        gadget = new probe::Gadget;
        engine::pushScriptObject(test::scriptState(), gadget, "Gadget");
        lua_setglobal(test::scriptState(), "g");
    }
    void TearDown() override {
        if (gadget) gadget->release();
    }
    static void run(const std::string& code) {
        // A failed assertion returns from run only, not from the calling test, which goes on with
        // its next statement.
        ASSERT_EQ(luaL_dostring(test::scriptState(), code.c_str()), 0) << lua_tostring(test::scriptState(), -1);
    }
    // The message of the error that a Lua statement raises.
    static std::string failure(const std::string& statement) {
        // pcall gives false and then the message, so select(2, ...) leaves the message. A
        // statement that succeeds yields its own return value here, if it has one.
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }

    probe::Gadget* gadget = nullptr;
};

TEST_F(Conventions, AClassWithTwoBasesIsReachedThroughEither) {
    EXPECT_EQ((run("g:setTag(7)"), test::evaluate("Node.getTag(g)")), "7");
    EXPECT_EQ(test::evaluate("g.__Listener__:hear(2)"), "2");
    // The value arrives in the native field, so the view passed hear the address of the Listener
    // part of the gadget.
    EXPECT_EQ(gadget->heard, 2);
    EXPECT_EQ(test::evaluate("tolua.type(g.__Listener__)"), "Listener");
    // Native code that hands out the second base gives the same value as the view.
    EXPECT_EQ(test::evaluate("g:listener() == g.__Listener__"), "true");
    EXPECT_EQ(test::evaluate("g.__Listener__.heard"), "2");
    // The view converts one way only: it is a Listener and does not pass for the Node it came
    // from.
    EXPECT_THAT(failure("Node.getTag(g.__Listener__)"), HasSubstr("'Listener'; 'const Node' expected"));
}

TEST(BaseCheck, AClassWhoseFirstBaseIsNotFirstIsReported) {
    // This check runs before the log is captured, so the message looked for below can come only
    // from Backwards.
    tarv_checkbase<probe::Gadget, engine::Node>("Gadget");
    test::LoggedErrors errors;
    tarv_checkbase<probe::Backwards, engine::Node>("Backwards");
    EXPECT_TRUE(errors.mention("Backwards need its first base first"));
}

TEST_F(Conventions, ADestroyedObjectAndItsViewsReadAsNull) {
    run("view = g.__Listener__");
    // This gives up the last reference, since pushing the gadget to Lua took none. The globals g
    // and view stay behind and must now read as null.
    gadget->release();
    gadget = nullptr;
    EXPECT_THAT(failure("g:getTag()"), HasSubstr("invalid 'self' in function 'getTag'"));
    EXPECT_THAT(failure("view:hear(1)"), HasSubstr("invalid 'self' in function 'hear'"));
    EXPECT_THAT(failure("return view.heard"), HasSubstr("invalid 'self' in accessing variable 'heard'"));
    auto* other = probe::Gadget::create();
    engine::pushScriptObject(test::scriptState(), other, "Gadget");
    lua_setglobal(test::scriptState(), "other");
    EXPECT_THAT(failure("other:adopt(g)"), HasSubstr("error in function 'adopt'"));
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(Conventions, AnObjectWhoseBaseIsATypeNameOnlyIsVoidedWithIt) {
    {
        // The pool's end destroys the widget while the global still names it, which is the state
        // the next call needs.
        engine::AutoreleasePool pool;
        run("widget = Widget:create()");
    }
    EXPECT_THAT(failure("widget:size()"), HasSubstr("invalid 'self' in function 'size'"));
}

TEST_F(Conventions, WrongAndNilArgumentsRaiseErrorsWithATraceback) {
    // Argument numbers count self when a method is called with a colon: in g:adopt(nil) the nil is
    // #2, while in Gadget.twice(1) the number stands in for self and is #1.
    for (auto [statement, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"g:adopt(nil)", "argument #2 is 'nil'; 'Node' expected"},
             {"g:adopt(5)", "argument #2 is 'number'; 'Node' expected"},
             {"g:adopt(Point(1, 2))", "argument #2 is 'Point'; 'Node' expected"},
             {"g:adopt()", "argument #2 is '[no object]'; 'Node' expected"},
             {"g:adopt(Node:create(), 1)", "argument #3 is 'number'; '[no object]' expected"},
             {"g:measure(nil)", "argument #2 is 'nil'; 'string' expected"},
             {"g:pair(5)", "argument #2 is 'number'; 'Gadget' expected"},
             {"g:setPosition(nil)", "error in function 'setPosition'"},
             {"Gadget.twice(nil, 1)", "invalid 'self' in function 'twice'"},
             {"Gadget.twice(1)", "argument #1 is 'number'; 'Gadget' expected"},
             {"Token().value = 'x'", "invalid type in variable assignment"},
             // The engine's own bindings follow the same rules.
             {"Node:create():addChild(nil, 1)", "argument #2 is 'nil'; 'Node' expected"},
             {"Layer:create():setContentSize(Point(1, 2))", "argument #2 is 'Point'; 'const Size' expected"},
             {"Menu:createWithItem(Sprite:create())", "argument #2 is 'Sprite'; 'MenuItem' expected"}}) {
        EXPECT_THAT(failure(statement), HasSubstr(message)) << statement;
    }
    EXPECT_EQ(gadget->getChildrenCount(), 0u);
    // A missing argument and nil both arrive as null here, whereas adopt refuses them; a value of
    // the wrong type is an error for either.
    EXPECT_EQ(test::evaluate("g:pair()"), "false");
    EXPECT_EQ(test::evaluate("g:pair(nil)"), "false");
    EXPECT_EQ(test::evaluate("g:pair(g)"), "true");

    test::LoggedErrors errors;
    // Run through the engine rather than under pcall, so that the error is logged with its
    // traceback. The call in fill is not a tail call, which would drop fill's frame from that
    // trace.
    engine::ScriptEngine::defaultEngine()->executeString("local function fill() g:adopt(nil) end fill()");
    EXPECT_THAT(errors.text(), testing::AllOf(HasSubstr("error in function 'adopt'"), HasSubstr("stack traceback"),
                                              HasSubstr("in function 'fill'")));
}

TEST_F(Conventions, ReferencesComeBackAndOverloadsFallBackToEarlierOnes) {
    EXPECT_EQ(test::evaluate("table.concat({g:twice(21)}, ' ')"), "21 42");
    EXPECT_EQ(test::evaluate("table.concat({g:greet('ann')}, ' ')"), "hello ann ann");
    // The last declaration is tried first; a number passes for a text.
    EXPECT_EQ(test::evaluate("g:pick(1, 2)"), "pair 3");
    EXPECT_EQ(test::evaluate("g:pick('a')"), "text a");
    EXPECT_EQ(test::evaluate("g:pick(1)"), "text 1");
    EXPECT_THAT(failure("g:pick({})"), HasSubstr("error in function 'pick'"));
    // (2^40 + 1) * 3 is 3298534883331: too large for 32 bits, yet below 2^53, so a Lua number
    // holds it exactly.
    EXPECT_EQ(test::evaluate("string.format('%d', g:widen(2^40 + 1, 3))"), "3298534883331");
}

TEST_F(Conventions, AFunctionArrivesAsItsIdAndTheSameObjectAsTheSameValue) {
    int id = std::stoi(test::evaluate("g:remember(function(a) return a * 3 end)"));
    // The argument is pushed before the call, and the 1 passed to executeFunction is the count of
    // arguments: 5 * 3 gives 15.
    engine::ScriptEngine::defaultEngine()->pushInt(5);
    EXPECT_EQ(engine::ScriptEngine::defaultEngine()->executeFunction(id, 1), 15);
    EXPECT_THAT(failure("g:remember(nil)"), HasSubstr("error in function 'remember'"));
    EXPECT_THAT(failure("g:remember(1)"), HasSubstr("'LUA_FUNCTION' expected"));

    // The comparisons below use rawequal, which ignores any __eq, so they hold only if the very
    // same Lua value comes back each time.
    run("parent = Node:create() parent:addChild(g)");
    EXPECT_EQ(test::evaluate("rawequal(g:getParent(), parent) and rawequal(parent:getChildren():objectAtIndex(0), g) "
                             "and rawequal(g:itself(), g)"),
              "true");
}

TEST_F(Conventions, CopiesAndScriptOwnedValuesAreCollected) {
    run("for i = 1, 50 do g:token() ; g:receipt() ; g:spot() ; g:getContentSize() end");
    run("kept = g:token()");
    run("owned, called, made = Token:new_local(), Token(), Token:new()");
    // 50 copies from the loop, one kept and three made by the script: 50 + 1 + 3 = 54.
    EXPECT_EQ(probe::Token::alive, 54);
    // What new makes is destroyed by delete at once. The collection then takes the loop's 50 and
    // the two cleared globals, leaving only kept: 54 - 1 - 52 = 1.
    run("made:delete()");
    run("owned, called = nil, nil");
    engine::ScriptLimits::collect(test::scriptState());
    EXPECT_EQ(probe::Token::alive, 1);
    EXPECT_EQ(probe::Receipt::alive, 0);
    // Nothing else waits for collection but the one kept.
    EXPECT_EQ(test::evaluate("(function() local n = 0 for _ in pairs(debug.getregistry().tolua_gc) do n = n + 1 end "
                             "return n end)()"),
              "1");
    // An engine object of the script's is released, so that a parent can keep it.
    int destroyed = probe::Gadget::destroyed;
    // Four gadgets are made. The one from new_local is collected and the one from new is deleted,
    // hence + 2; kept still holds the third and g has the fourth as its child. Clearing kept later
    // brings the count to + 3.
    run("kept = Gadget() Gadget:new_local() Gadget:new():delete() g:addChild(Gadget())");
    engine::ScriptLimits::collect(test::scriptState());
    EXPECT_EQ(probe::Gadget::destroyed, destroyed + 2);
    EXPECT_EQ(gadget->getChildrenCount(), 1u);
    run("kept = nil");
    engine::ScriptLimits::collect(test::scriptState());
    EXPECT_EQ(probe::Gadget::destroyed, destroyed + 3);
    // A copy is the script's own, even of a structure that the C++ returns by reference, and outlives the object.
    run("spot = g:spot() spot.x = 5");
    EXPECT_EQ(gadget->getPositionX(), 0);
    // The gadget goes while spot remains, so the read that follows would fail if spot pointed into
    // it.
    gadget->release();
    gadget = nullptr;
    EXPECT_EQ(test::evaluate("spot.x"), "5");
}

}  // namespace
