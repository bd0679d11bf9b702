// A script that deletes, hands over or casts values against the bindings' contract meets a Lua error, never freed
// memory: a deleted value is void, only what a script made is its own, and a cast tests the real class.
#include "app/GameManager.h"
#include "engine/script/ScriptLimits.h"
#include "engine/script/ScriptObjects.h"
#include "engine/widget/TtfLabel.h"
#include "tests/core/Scripts.h"
#include "tests/scripts/probe/Probe.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

int luaopen_Probe(lua_State* state);

namespace {

using testing::HasSubstr;

// A state opened as the game opens it, with the test package.
class MisuseValues : public testing::Test {
protected:
    void SetUp() override {
        test::provideFile("init.lua" + std::string(kEncryptedExtension),
                          EncodeAES(build::kScriptKey, "started = true"));
        GameManager::sharedGameManager()->initScriptEngine();
        luaopen_Probe(test::scriptState());
    }
    static void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(test::scriptState(), code.c_str()), 0) << lua_tostring(test::scriptState(), -1);
    }
    static std::string failure(const std::string& statement) {
        return test::evaluate("select(2, pcall(function() " + statement + " end))");
    }
    static void collect() { engine::ScriptLimits::collect(test::scriptState()); }
};

TEST_F(MisuseValues, ADeletedValueIsVoidAndTheCollectorFindsNothing) {
    const int alive = probe::Token::alive;
    run("made, owned, called, copy = Token:new(), Token:new_local(), Token(), Gadget:create():token() "
        "for _, value in ipairs({made, owned, called, copy}) do value:delete() end");
    EXPECT_EQ(probe::Token::alive, alive);
    for (const char* value : {"made", "owned", "called", "copy"}) {
        EXPECT_THAT(failure(std::string(value) + ":delete()"), HasSubstr("invalid 'self' in function 'delete'"))
            << value;
        EXPECT_THAT(failure("return " + std::string(value) + ".value"), HasSubstr("invalid 'self'")) << value;
    }
    run("point = Point:new(1, 2) point:delete()");
    EXPECT_THAT(failure("point:delete()"), HasSubstr("invalid 'self' in function 'delete'"));
    run("made, owned, called, copy, point = nil");
    collect();
    EXPECT_EQ(probe::Token::alive, alive);
}

// An engine object that the script made and a parent holds loses only the script's reference.
TEST_F(MisuseValues, DeletingAnObjectThatAParentHoldsLeavesItToTheParent) {
    auto* parent = new probe::Gadget;
    engine::pushScriptObject(test::scriptState(), parent, "Gadget");
    lua_setglobal(test::scriptState(), "parent");
    const int destroyed = probe::Gadget::destroyed;
    run("made, owned = Gadget:new(), Gadget:new_local() parent:addChild(made) parent:addChild(owned) "
        "made:delete() owned:delete()");
    EXPECT_THAT(failure("made:delete()"), HasSubstr("invalid 'self' in function 'delete'"));
    EXPECT_THAT(failure("owned:delete()"), HasSubstr("invalid 'self' in function 'delete'"));
    run("made, owned = nil collectgarbage()");
    EXPECT_EQ(probe::Gadget::destroyed, destroyed);
    EXPECT_EQ(test::evaluate("parent:getChildren():count()"), "2");
    // The child, pushed again, is the game's: not the script's to delete.
    EXPECT_THAT(failure("tolua.cast(parent:getChildren():objectAtIndex(0), 'Gadget'):delete()"),
                HasSubstr("that the script did not make"));
    // The same for the game's table; and a model that the data manager holds is not the script's to delete.
    run("table = DTableView:new() parent:addChild(table) table:delete()");
    EXPECT_THAT(failure("table:delete()"), HasSubstr("invalid 'self' in function 'delete'"));
    EXPECT_THAT(failure("DataManager:sharedDataManager():getPlatformModel():delete()"),
                HasSubstr("that the script did not make"));
    EXPECT_EQ(test::evaluate("type(DataManager:sharedDataManager():getPlatformModel():getConfig():getUser())"),
              "string");
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    // The lists of its children that the script was given are copies, which hold them until they are collected.
    run("collectgarbage()");
    engine::AutoreleasePool::drainAll();
    parent->release();
    EXPECT_EQ(probe::Gadget::destroyed, destroyed + 3);
}

TEST_F(MisuseValues, OnlyWhatTheScriptMadeCanBeHandedToTheCollector) {
    auto* parent = new probe::Gadget;
    engine::pushScriptObject(test::scriptState(), parent, "Gadget");
    lua_setglobal(test::scriptState(), "parent");
    const int destroyed = probe::Gadget::destroyed, alive = probe::Token::alive;
    {
        engine::AutoreleasePool pool;
        run("held = Gadget:create() parent:addChild(held)");
    }
    for (const char* value : {"held", "parent", "Node:create()", "DataManager:sharedDataManager():getPlatformModel()",
                              "DataManager:sharedDataManager():getPlatformModel():getConfig()"}) {
        EXPECT_THAT(failure("tolua.takeownership(" + std::string(value) + ")"), HasSubstr("did not make")) << value;
    }
    EXPECT_EQ(test::evaluate("tolua.takeownership(Gadget:new()) and tolua.takeownership(DTableView:new()) and "
                             "tolua.takeownership(Token:new()) and tolua.takeownership(Point:new(1, 2))"),
              "true");
    EXPECT_EQ(test::evaluate("tolua.takeownership(Token()) or tolua.takeownership(nil) or tolua.takeownership({})"),
              "false");
    run("kept = Gadget:new() tolua.takeownership(kept) parent:addChild(kept) kept = nil");
    collect();
    EXPECT_EQ(probe::Gadget::destroyed, destroyed + 1);
    EXPECT_EQ(probe::Token::alive, alive);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    parent->release();
    EXPECT_EQ(probe::Gadget::destroyed, destroyed + 4);
}

TEST_F(MisuseValues, ACastGivesAnObjectOnlyAsAClassThatItIs) {
    auto* label = engine::TtfLabel::create("Hi", "", 20);
    engine::pushScriptObject(test::scriptState(), label, "Node");
    lua_setglobal(test::scriptState(), "label");
    run("node, point = Node:create(), Point(1, 2)");
    for (const char* cast :
         {"tolua.cast(node, 'Label')", "tolua.cast(node, 'TtfLabel')", "tolua.cast(point, 'Rect')",
          "tolua.cast(node, 'Point')", "tolua.cast(point, 'Node')", "tolua.cast(label, 'Sprite')",
          "tolua.cast(label, 'Unheard')", "tolua.cast(nil, 'Node')", "tolua.cast(1, 'Node')",
          "tolua.cast(io.stdout, 'Node')", "tolua.cast(node)", "tolua.cast(label, 'TouchDelegate')"}) {
        EXPECT_EQ(test::evaluate(cast), "nil") << cast;
    }
    EXPECT_THAT(failure("tolua.cast(Node:create(), 'Label'):setString('x')"), HasSubstr("attempt to index"));
    EXPECT_EQ(test::evaluate("tolua.type(node)"), "Node");
    // Its own class and its bases; the value stays the one value of its object.
    EXPECT_EQ(test::evaluate("rawequal(tolua.cast(node, 'Node'), node) and rawequal(tolua.cast(node, 'Object'), node) "
                             "and rawequal(tolua.cast(point, 'Point'), point)"),
              "true");
    EXPECT_EQ(test::evaluate("tolua.cast(label, 'Label'):getString()"), "Hi");
    EXPECT_EQ(test::evaluate("rawequal(tolua.cast(label, 'TtfLabel'), label) and tolua.type(label)"), "TtfLabel");
    EXPECT_EQ(test::evaluate("tolua.cast(Integer:create(3), 'Integer'):getValue()"), "3");
    // A void value is no class at all.
    run("gone = Point:new(1, 2) gone:delete()");
    EXPECT_EQ(test::evaluate("tolua.cast(gone, 'Point')"), "nil");
}

// The bad-call trial of every class with a destructor, made as a script can make it: deleted twice, deleted before
// the collector, handed to the collector, deleted while an array holds it, and cast to every type of the state.
// Gives what went wrong, one line each, then the classes that no script can make.
constexpr const char* kTrial = R"(
local registry = debug.getregistry()
local super = registry.tolua_super
local types, classes = {}, {}
for name, class in pairs(registry) do
    if type(name) == 'string' and type(class) == 'table' and registry[class] == name then
        types[#types + 1] = name
        if not name:find('^const ') then classes[name] = class end
    end
end
local problems, made, unmade = {}, {}, {}
local function check(ok, what) if not ok then problems[#problems + 1] = what end end
local function refused(f, pattern)
    local ok, message = pcall(f)
    return not ok and tostring(message):find(pattern, 1, true) ~= nil
end
local function isa(value, name) return tolua.type(value) == name or (super[getmetatable(value)] or {})[name] == true end

-- What a constructor may take that a script can give without anything else: nothing, or numbers.
local tries = { {}, {0}, {0, 0}, {0, 0, 0} }
for name, class in pairs(classes) do
    if rawget(class, 'new_local') then
        for _, arguments in ipairs(tries) do
            local ok, value = pcall(class.new_local, class, unpack(arguments))
            if ok and value ~= nil then made[name] = arguments break end
        end
    end
end

-- Every cast of a value is either the value itself, for its own type and its bases, or nil: a value of each class
-- made, and a plain node.
local samples = { Node = Node:create() }
for name, arguments in pairs(made) do samples[name] = classes[name]:new_local(unpack(arguments)) end
for name, value in pairs(samples) do
    for _, target in ipairs(types) do
        local cast = tolua.cast(value, target)
        local fits = target == name or (super[getmetatable(value)] or {})[target] == true
        check(fits == (cast ~= nil) and (cast == nil or rawequal(cast, value)), name .. ' cast to ' .. target)
    end
end

for name, class in pairs(classes) do
    local delete = rawget(class, 'delete')
    -- The class's own values, or those of a class derived from it.
    local maker
    for candidate in pairs(made) do
        if delete and (candidate == name or isa(classes[candidate]:new_local(unpack(made[candidate])), name)) then
            maker = candidate
            break
        end
    end
    if delete and not maker then unmade[#unmade + 1] = name end
    if maker then
        local made_class, arguments = classes[maker], made[maker]
        local function new() return made_class:new(unpack(arguments)) end
        for _, make in ipairs({ new, function() return made_class:new_local(unpack(arguments)) end,
                                function() return made_class(unpack(arguments)) end }) do
            local value = make()
            delete(value)
            check(refused(function() delete(value) end, "invalid 'self' in function 'delete'"), name .. ' deleted twice')
            check(tolua.cast(value, maker) == nil, name .. ' cast once deleted')
        end
        check(tolua.takeownership(new()) == true, name .. ' handed to the collector')
        check(tolua.takeownership(made_class:new_local(unpack(arguments))) == false, name .. ' handed over twice')
        local value = new()
        if isa(value, 'Object') then
            local holder = Array:create()
            holder:addObject(value)
            delete(value)
            local held = holder:objectAtIndex(0)
            check(held ~= nil and tolua.type(held) ~= 'nil', name .. ' held by an array')
            check(refused(function() delete(tolua.cast(held, name)) end, 'did not make'), name .. ' deleted by the array')
            check(refused(function() tolua.takeownership(held) end, 'did not make'), name .. ' taken from the array')
        else
            delete(value)
        end
    end
end
collectgarbage()
local count = 0
for _ in pairs(made) do count = count + 1 end
table.sort(problems)
table.sort(unmade)
return table.concat(problems, '\n') .. '|' .. table.concat(unmade, ' ') .. '|' .. count
)";

TEST_F(MisuseValues, EveryClassWithADestructorMeetsErrorsOnlyWhenMisused) {
    std::size_t objects = 0;
    std::string result;
    // The second round counts the objects: a few classes make a shared one the first time.
    for (int round = 0; round < 2; ++round) {
        engine::AutoreleasePool pool;
        objects = engine::Object::liveCount();
        ASSERT_EQ(luaL_dostring(test::scriptState(), kTrial), 0) << lua_tostring(test::scriptState(), -1);
        result = lua_tostring(test::scriptState(), -1);
        lua_pop(test::scriptState(), 1);
        collect();
    }
    const auto problemsEnd = result.find('|'), unmadeEnd = result.find('|', problemsEnd + 1);
    EXPECT_EQ(result.substr(0, problemsEnd), "");
    // Interfaces, and an observer of an armature that only native code can make.
    EXPECT_EQ(result.substr(problemsEnd + 1, unmadeEnd - problemsEnd - 1),
              "DMarqueeViewDataSouce GuildUserBasics NavigationDelegate SPObserver");
    EXPECT_GT(std::stoi(result.substr(unmadeEnd + 1)), 100);
    EXPECT_EQ(engine::Object::liveCount(), objects);
}

}  // namespace
