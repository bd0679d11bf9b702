// What a script may do to the node graph and the reference counts through the bindings: no bound function puts a
// node where drawing it would never end, and no script reaches an engine object's reference count.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptLimits.h"
#include "engine/script/ScriptObjects.h"
#include "tests/armature/Skeletons.h"
#include "tests/core/Scripts.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

using testing::HasSubstr;

class NodeGraph : public testing::Test {
protected:
    void SetUp() override {
        test::provideFile("init.lua" + std::string(kEncryptedExtension),
                          EncodeAES(build::kScriptKey, "started = true"));
        GameManager::sharedGameManager()->initScriptEngine();
        lua_register(test::scriptState(), "cyclic", cyclic);
    }
    static void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(test::scriptState(), code.c_str()), 0) << lua_tostring(test::scriptState(), -1);
    }
    static std::string failure(const std::string& statement) {
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }

    // cyclic(node, ...): whether one of the nodes draws itself, or keeps itself or an ancestor as its user object.
    static int cyclic(lua_State* state) {
        bool found = false;
        for (int index = 1; index <= lua_gettop(state); ++index) {
            auto* node = dynamic_cast<engine::Node*>(engine::toScriptObject(state, index));
            if (!node) continue;
            for (engine::Node* child : node->getChildren()) found = found || child->draws(node);
            if (engine::Node* beside = node->drawnBesideChildren()) found = found || beside->draws(node);
            for (engine::Node* above = node; above; above = above->getParent()) {
                found = found || node->getUserObject() == above;
            }
        }
        lua_pushboolean(state, found);
        return 1;
    }

    // Every bound class's type name and table, as the registry keeps them.
    static std::vector<std::string> classNames() {
        lua_State* state = test::scriptState();
        std::vector<std::string> names;
        lua_pushnil(state);
        while (lua_next(state, LUA_REGISTRYINDEX)) {
            if (lua_type(state, -2) == LUA_TSTRING && lua_istable(state, -1)) {
                std::string name = lua_tostring(state, -2);
                lua_pushvalue(state, -1);
                lua_rawget(state, LUA_REGISTRYINDEX);
                if (lua_isstring(state, -1) && name == lua_tostring(state, -1) && !name.starts_with("const ") &&
                    !name.starts_with("tolua")) {
                    names.push_back(name);
                }
                lua_pop(state, 1);
            }
            lua_pop(state, 1);
        }
        return names;
    }
};

// A script holds an engine object only through its value: the count is the game's, kept by whoever holds the object.
TEST_F(NodeGraph, NoClassGivesScriptsTheReferenceCount) {
    lua_State* state = test::scriptState();
    std::vector<std::string> reached;
    const std::vector<std::string> classes = classNames();
    for (const std::string& name : classes) {
        for (const char* function : {"retain", "release", "autorelease"}) {
            // The class's own table and its bases', as a method call looks them up.
            luaL_getmetatable(state, name.c_str());
            while (lua_istable(state, -1)) {
                lua_pushstring(state, function);
                lua_rawget(state, -2);
                if (!lua_isnil(state, -1)) reached.push_back(name + "." + function);
                lua_pop(state, 1);
                if (!lua_getmetatable(state, -1)) break;
                lua_remove(state, -2);
            }
            lua_pop(state, 1);
        }
    }
    EXPECT_GT(classes.size(), 200u);
    EXPECT_EQ(testing::PrintToString(reached), "{}");
    engine::AutoreleasePool pool;
    run("node = Node:create() parent = Node:create() parent:addChild(node)");
    for (const char* misuse : {"node:release()", "node:autorelease()", "Director:shared():release()",
                               "Node.release(node)", "Object.retain(node)"}) {
        EXPECT_THAT(failure(misuse), HasSubstr("attempt to call")) << misuse;
    }
    EXPECT_EQ(test::evaluate("parent:getChildrenCount() .. ' ' .. node:retainCount()"), "1 2");
}

// Each function that puts a node somewhere, tried with the node that would then draw itself: the error names the
// function and the argument, and nothing changes.
TEST_F(NodeGraph, APlacementThatWouldDrawItselfIsAnArgumentError) {
    engine::AutoreleasePool pool;
    run("top = Node:create() parent = ClippingNode:create() child = Node:create() "
        "top:addChild(parent) parent:addChild(child)");
    const std::pair<const char*, const char*> cases[] = {
        {"parent:setStencil(parent)", "'setStencil'.\n     argument #2 is 'ClippingNode'; 'Node other than"},
        {"parent:setStencil(top)", "'setStencil'"},
        {"child:addChild(top)", "'addChild'.\n     argument #2 is 'Node'"},
        {"child:setUserObject(child)", "'setUserObject'"},
        {"child:setUserObject(top)", "'setUserObject'"},
        {"UIUtil:changeParent(top, child)", "'UIUtil.changeParent'.\n     argument #2 is 'Node'"},
        {"LayoutProxy:create():deliverChildren(top, child)", "'LayoutProxy.deliverChildren'"},
        {"GameManager:sharedGameManager():goScene(-1)", "'goScene'.\n     argument #2 is 'number'; 'scene tag 0, 1"},
        {"GameManager:sharedGameManager():goScene(99999)", "'goScene'"},
        {"GameManager:sharedGameManager():goScene(1.5)", "'goScene'"},
    };
    for (const auto& [misuse, message] : cases) EXPECT_THAT(failure(misuse), HasSubstr(message)) << misuse;
    // A stencil beside the children: a node under it would be drawn by itself as well.
    run("stencil = Node:create() parent:setStencil(stencil)");
    EXPECT_THAT(failure("stencil:addChild(top)"), HasSubstr("'addChild'"));
    EXPECT_THAT(failure("stencil:addChild(parent)"), HasSubstr("'addChild'"));
    EXPECT_EQ(test::evaluate("rawequal(parent:getStencil(), stencil) and stencil:getChildrenCount() == 0 and "
                             "child:getUserObject() == nil and top:getChildrenCount() == 1 and cyclic(top, parent)"),
              "false");
    // Below itself, not above: these are sound.
    run("child:setUserObject(Node:create()) top:setUserObject(child) UIUtil:changeParent(child, top) "
        "parent:setStencil(Node:create())");
    EXPECT_EQ(test::evaluate("child:getParent() == top and cyclic(top, parent, child)"), "false");
}

// An array, a dictionary or a node given what holds it, directly or through a list that a record gave: the cycle
// would never be freed. The list of the daily tasks added to itself is the one the misuse trial once made.
TEST_F(NodeGraph, AnObjectThatWouldHoldItselfIsAnArgumentError) {
    engine::AutoreleasePool pool;
    run("list = ActivenessModel:create():getActivenessInfoList() box = ActivenessModel:create():getAwardInfoList() "
        "box = tolua.cast(box:objectAtIndex(0), 'AwardInfo') "
        "a, b, d, n, parent = Array:create(), Array:create(), Dictionary:create(), Node:create(), Node:create() "
        "a:addObject(b) d:setObject(a, 'a') n:setUserObject(d) parent:addChild(n)");
    const std::pair<const char*, const char*> cases[] = {
        {"list:addObject(list)", "'addObject'.\n     argument #2 is 'Array'; 'Object that does not hold the receiver"},
        {"a:addObject(a)", "'addObject'"},
        {"b:addObject(a)", "'addObject'"},
        {"b:insertObject(d, 0)", "'insertObject'"},
        {"b:addObject(n)", "'addObject'"},
        {"a:addObject(parent)", "'addObject'"},
        {"d:setObject(d, 'd')", "'setObject'"},
        {"box:getAwardItems():addObject(box)", "'addObject'"},
        {"local c = Node:create() c:setUserObject(a) b:addObject(c)", "'addObject'"},
        {"local c = Node:create() c:setUserObject(parent) n:addChild(c)",
         "'addChild'.\n     argument #2 is 'Node'; "
         "'Node that does not hold the receiver"},
        {"a:setUserObject(a)", "attempt to call"},
    };
    for (const auto& [misuse, message] : cases) EXPECT_THAT(failure(misuse), HasSubstr(message)) << misuse;
    EXPECT_EQ(test::evaluate("list:count() > 0 and list:containsObject(list) or b:count() .. d:count() .. "
                             "tostring(n:getUserObject() == d)"),
              "01true");
    // Beside or below, not above: these are sound.
    run("a:addObject(Node:create()) b:addObject(Array:create()) d:setObject(b, 'b') list:addObject(box) "
        "Node:create():setUserObject(a) n:addChild(Node:create())");
    EXPECT_EQ(test::evaluate("a:count() .. d:count() .. n:getChildrenCount()"), "221");
}

// A chain deeper than the stack could draw, enter or free is refused where it would grow past the bound, from
// either end, and what stands is untouched.
TEST_F(NodeGraph, ATreeGrownPastItsDeepestIsAnArgumentError) {
    engine::AutoreleasePool pool;
    run("top = Node:create() tip = top "
        "grown, refusal = pcall(function() for _ = 1, 100000 do local n = Node:create() tip:addChild(n) tip = n end "
        "end) "
        "chain = Node:create() local low = chain for _ = 2, 400 do local n = Node:create() low:addChild(n) low = n "
        "end");
    EXPECT_THAT(test::evaluate("refusal"), HasSubstr("'Node that keeps the tree within 512 levels'"));
    EXPECT_EQ(test::evaluate("tip:getParent() ~= nil and #tostring(tip) > 0 and (function() local depth, n = 0, tip "
                             "while n do depth = depth + 1 n = n:getParent() end return depth end)()"),
              "512");
    // A tall tree put under a deep one: refused as a whole, and the tall one keeps no parent.
    EXPECT_THAT(failure("tip:getParent():getParent():addChild(chain)"), HasSubstr("within 512 levels"));
    EXPECT_EQ(test::evaluate("chain:getParent() == nil"), "true");
}

// A bone's display entry counts the depth of the armature that shows it: a tall display for an armature deep in a
// tree is refused, though it would fit at the top.
TEST_F(NodeGraph, ADisplayCountsTheDepthOfItsArmature) {
    engine::AutoreleasePool pool;
    engine::ScriptEngine::defaultEngine()->pushObject(test::armatureOf(test::squareXml()), "Armature");
    lua_setglobal(test::scriptState(), "armature");
    run("local function chain(levels) local top = Node:create() local low = top "
        "for _ = 2, levels do local n = Node:create() low:addChild(n) low = n end return top, low end "
        "deep, bottom = chain(480) bottom:addChild(armature) tall = chain(40) "
        "listed = tolua.cast(armature:getBone('b'):getDisplayManager():getDecorativeDisplayList():objectAtIndex(0), "
        "'DecorativeDisplay')");
    EXPECT_THAT(failure("listed:setDisplay(tall)"),
                HasSubstr("'setDisplay'.\n     argument #2 is 'Node'; 'Node that keeps the tree within 512 levels"));
    // An entry of no list, and one whose armature stands higher, take it.
    run("DecorativeDisplay:create():setDisplay(tall) deep:addChild(Node:create()) bottom:removeChild(armature) "
        "deep:addChild(armature) listed:setDisplay(tall)");
    EXPECT_EQ(test::evaluate("rawequal(listed:getDisplay(), tall)"), "true");
}

// The trial over the whole binding list: every function of every class, on a value of the class that sits under a
// parent and a grandparent, is given the value itself, its parent and its grandparent where a node may go, and the
// class functions two of them; whatever it answers, no node may draw itself afterwards. Gives the functions that
// made one, then how many functions it reached.
constexpr const char* kTrial = R"(
local class, name, make = ...
local tails = { {}, {0}, {0, 0}, {''}, {'', 0}, {true}, {0, ''}, {false} }
local formed = {}
local function tree()
    local top, parent = Node:create(), Node:create()
    top:addChild(parent)
    local value = make and make(class) or nil
    if value then parent:addChild(value) end
    return top, parent, value
end
local function try(call)
    local top, parent, value = tree()
    local nodes = { value, parent, top }
    call(nodes)
    if cyclic(top, parent, value) then formed[#formed + 1] = true end
end
local f = rawget(class, name)
for _, tail in ipairs(tails) do
    for first = 1, 3 do
        try(function(nodes)
            local receiver = nodes[1] or class
            if nodes[first] then pcall(f, receiver, nodes[first], unpack(tail)) end
        end)
        for second = 1, 3 do
            try(function(nodes)
                local receiver = nodes[1] or class
                if nodes[first] and nodes[second] then pcall(f, receiver, nodes[first], nodes[second], unpack(tail)) end
                pcall(f, class, nodes[first] or nodes[2], nodes[second] or nodes[3], unpack(tail))
            end)
        end
    end
end
return #formed
)";

// What makes a value of a class for the trial, or nil: its own `create`, or `new_local`, without arguments.
constexpr const char* kMaker = R"(
local class = ...
for _, way in ipairs({ 'create', 'new_local' }) do
    local make = rawget(class, way)
    if make then
        local ok, value = pcall(make, class)
        if ok and value ~= nil and tolua.cast(value, 'Node') then
            return function(class) return class[way](class) end
        end
    end
end
return nil
)";

// Functions that end or leave the game, or undo its state for good, whatever they are given.
const std::set<std::string> kLeftOut = {"purgeGameManager",        "purgeSharedDataManager", "purgeTimerUtil",
                                        "purgeNotificationCenter", "purgeUserInfoView",      "openURL"};

TEST_F(NodeGraph, NoBoundFunctionMakesANodeDrawItself) {
    lua_State* state = test::scriptState();
    ASSERT_EQ(luaL_loadstring(state, kTrial), 0);
    const int trial = luaL_ref(state, LUA_REGISTRYINDEX);
    ASSERT_EQ(luaL_loadstring(state, kMaker), 0);
    const int maker = luaL_ref(state, LUA_REGISTRYINDEX);
    // What the functions log of what they refuse is theirs.
    test::LoggedErrors refusals(false);
    std::vector<std::string> formed;
    int functions = 0, classes = 0, receivers = 0;
    for (const std::string& type : classNames()) {
        engine::AutoreleasePool pool;
        luaL_getmetatable(state, type.c_str());
        const int table = lua_gettop(state);
        lua_rawgeti(state, LUA_REGISTRYINDEX, maker);
        lua_pushvalue(state, table);
        ASSERT_EQ(lua_pcall(state, 1, 1, 0), 0) << lua_tostring(state, -1);
        const int make = lua_gettop(state);
        ++classes;
        receivers += lua_isnil(state, make) ? 0 : 1;
        std::vector<std::string> names;
        lua_pushnil(state);
        while (lua_next(state, table)) {
            if (lua_type(state, -2) == LUA_TSTRING && lua_isfunction(state, -1))
                names.push_back(lua_tostring(state, -2));
            lua_pop(state, 1);
        }
        for (const std::string& name : names) {
            if (name.starts_with("_") || name.starts_with(".") || kLeftOut.contains(name)) continue;
            ++functions;
            lua_rawgeti(state, LUA_REGISTRYINDEX, trial);
            lua_pushvalue(state, table);
            lua_pushstring(state, name.c_str());
            lua_pushvalue(state, make);
            ASSERT_EQ(lua_pcall(state, 3, 1, 0), 0) << type << "." << name << ": " << lua_tostring(state, -1);
            if (lua_tonumber(state, -1) > 0) formed.push_back(type + "." + name);
            lua_pop(state, 1);
        }
        lua_settop(state, table - 1);
        engine::ScriptLimits::collect(state);
    }
    std::printf("the trial reached %d functions of %d classes, %d of which it could make a node of\n", functions,
                classes, receivers);
    EXPECT_EQ(testing::PrintToString(formed), "{}");
    EXPECT_GT(functions, 2000);
    EXPECT_GT(receivers, 40);
    luaL_unref(state, LUA_REGISTRYINDEX, trial);
    luaL_unref(state, LUA_REGISTRYINDEX, maker);
}

}  // namespace
