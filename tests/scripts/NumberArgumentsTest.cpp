// A script's number for an integer or an enumeration is tested before it is converted: one that the parameter cannot
// hold is the function's argument error, in the generated glue and in the hand-written modules alike.
#include "app/GameManager.h"
#include "tests/core/Scripts.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

using testing::HasSubstr;

class NumberArguments : public testing::Test {
protected:
    void SetUp() override {
        test::provideFile("init.lua" + std::string(kEncryptedExtension),
                          EncodeAES(build::kScriptKey, "started = true"));
        GameManager::sharedGameManager()->initScriptEngine();
    }
    static std::string failure(const std::string& statement) {
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }
};

struct Refused {
    const char* call;
    const char* message;  // what the error holds
};

TEST_F(NumberArguments, ANumberThatTheParameterCannotHoldIsTheFunctionsArgumentError) {
    const Refused refused[] = {
        // A number that names no enumerator.
        {"SPContainer:create(99)",
         "error in function 'create'.\n     argument #2 is 'number'; 'RENDER_TYPE' expected."},
        {"SPContainer:create(1.5)", "'RENDER_TYPE' expected"},
        {"SPContainer:create(0/0)", "'RENDER_TYPE' expected"},
        {"Armature:create('a', 'a', 99)", "argument #4 is 'number'; 'RENDER_TYPE' expected."},
        {"Armature:create('a', 'a', -1)", "'RENDER_TYPE' expected"},
        // Numbers beyond an integer's range, and numbers that are none.
        {"Node:create():setTag(0/0)", "error in function 'setTag'.\n     argument #2 is 'number'; 'int' expected."},
        {"Node:create():setTag(1/0)", "'int' expected"},
        {"Node:create():setTag(-1/0)", "'int' expected"},
        {"Node:create():setTag(2^31)", "'int' expected"},
        {"Node:create():setTag(-2^31 - 1)", "'int' expected"},
        {"Node:create():setOpacity(256)", "'unsigned char' expected"},
        {"Node:create():setOpacity(-129)", "'unsigned char' expected"},
        {"UserInfo:create():hasBoughtVipBag(2^32)", "'unsigned int' expected"},
        // The hand-written modules.
        {"LuaTableView:createWithHandler(LuaEventHandler:create(), Size(1, 1)):setDirection(0/0)",
         "argument #2 is 'number'; 'in range' expected."},
        {"LuaTableView:createWithHandler(LuaEventHandler:create(), Size(1, 1)):setDirection(7)", "'in range' expected"},
        {"ControlButton:create():setTitleForState('a', 0/0)", "'integer' expected"},
        {"ControlButton:create():setTitleForState('a', 2^32)", "'integer' expected"},
        {"LuaTableView:createWithHandler(LuaEventHandler:create(), Size(1, 1)):cellAtIndex(1/0)", "'integer' expected"},
    };
    for (const Refused& refusal : refused) {
        EXPECT_THAT(failure(refusal.call), HasSubstr(refusal.message)) << refusal.call;
    }
}

TEST_F(NumberArguments, NumbersThatFitAreTakenAsBefore) {
    EXPECT_EQ(test::evaluate("tolua.type(SPContainer:create(RENDER_MAX))"), "SPContainer");
    EXPECT_EQ(test::evaluate("Node:create():setTag(-2^31) or 1"), "1");
    const char* read[][2] = {
        {"local n = Node:create() n:setTag(2^31 - 1) return n:getTag()", "2147483647"},
        {"local n = Node:create() n:setTag(-7.9) return n:getTag()", "-7"},
        {"local n = Node:create() n:setOpacity(255.5) return n:getOpacity()", "255"},
        // A negative number for an unsigned integer wraps round, as the cast of old did.
        {"local n = Node:create() n:setOpacity(-1) return n:getOpacity()", "255"},
        {"local n = Node:create() n:setTag('12') return n:getTag()", "12"},
    };
    for (const auto& [code, expected] : read) {
        EXPECT_EQ(test::evaluate("(function() " + std::string(code) + " end)()"), expected) << code;
    }
}

// An array that the function reads as objects of one class holds only those: one of another class is the function's
// argument error, where the native side would take it for one of its own.
TEST_F(NumberArguments, AnArrayOfAnotherClassIsTheFunctionsArgumentError) {
    const std::string holding = "local a = Array:create() a:addObject(Node:create()) ";
    EXPECT_THAT(failure(holding + "BoxPreviewView:create(a)"),
                HasSubstr("error in function 'create'.\n     argument #2 is 'Array'; 'Array of Drop' expected."));
    EXPECT_THAT(failure(holding + "DataManager:sharedDataManager():getStarsModel():starDecompose(a)"),
                HasSubstr("'Array of StarCurInfo' expected"));
    EXPECT_THAT(failure(holding + "local b = Array:create() b:addObject(Drop:createCoin(1)) "
                                  "b:addObject(a:objectAtIndex(0)) BoxPreviewView:create(b)"),
                HasSubstr("'Array of Drop' expected"));
    const std::string drops = "local a = Array:create() a:addObject(Drop:createCoin(1)) ";
    EXPECT_EQ(test::evaluate("tolua.type(BoxPreviewView:create(Array:create()))"), "BoxPreviewView");
    EXPECT_EQ(test::evaluate("(function() " + drops + "return tolua.type(BoxPreviewView:create(a)) end)()"),
              "BoxPreviewView");
}

}  // namespace
