// What content scripts get, and the bounds that hold whatever they do: the libraries without the ways out of the game,
// the time budget, the heap's limit, the native stack, and the collector's errors. Each runs as the game runs a script.
#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/script/Glue.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptLimits.h"
#include "tests/scripts/probe/Probe.h"
#include "tests/support/Support.h"
#include "tests/support/Watchdog.h"
//
#include <luajit.h>

int luaopen_Probe(lua_State* state);

namespace {

using engine::ScriptEngine;
using testing::HasSubstr;
namespace fs = std::filesystem;

lua_State* state() { return ScriptEngine::defaultEngine()->state(); }

std::string global(const std::string& expression) {
    ScriptEngine::defaultEngine()->executeString("shown = " + expression);
    lua_getglobal(state(), "shown");
    std::string value = lua_isstring(state(), -1) ? lua_tostring(state(), -1) : luaL_typename(state(), -1);
    lua_pop(state(), 1);
    return value;
}

// The error that the statements meet, under the script's own pcall; "no error" when they meet none.
std::string failure(const std::string& statements) {
    EXPECT_EQ(ScriptEngine::defaultEngine()->executeString("local ok, message = pcall(function() " + statements +
                                                           " end) met = ok and 'no error' or tostring(message)"),
              0);
    return global("met");
}

// Files that the scripts may write, and one outside, beside links from the one to the other.
class Contained : public testing::Test {
protected:
    void SetUp() override {
        writable = engine::FileUtils::shared().getWritablePath();
        outside = fs::path(writable).parent_path().parent_path() / "outside.txt";
        std::ofstream(outside) << "secret";
        fs::remove(fs::path(writable) / "link");
        fs::create_symlink(outside, fs::path(writable) / "link");
        run("writable = '" + writable + "' outside = '" + outside.string() + "'");
    }
    void TearDown() override {
        fs::remove(outside);
        fs::remove(fs::path(writable) / "link");
    }
    static void run(const std::string& code) { EXPECT_EQ(ScriptEngine::defaultEngine()->executeString(code), 0); }

    std::string writable;
    fs::path outside;
};

TEST_F(Contained, TheWaysOutOfTheGameAreRefusedByName) {
    for (auto [statements, refusal] : std::initializer_list<std::pair<const char*, const char*>>{
             {"require('ffi')", "the module ffi is not available to scripts"},
             {"require('jit.util')", "the module jit.util is not available to scripts"},
             {"return jit.off()", "global 'jit'"},
             {"debug.getregistry()", "'getregistry'"},
             {"debug.setmetatable(Point(1, 2), Node)", "'setmetatable'"},
             {"debug.getupvalue(print, 1)", "'getupvalue'"},
             {"newproxy(true)", "newproxy is not available to scripts"},
             {"io.popen('true')", "io.popen is not available to scripts"},
             {"io.read()", "io.read is not available to scripts"},
             {"io.write('x')", "io.write is not available to scripts"},
             {"io.close()", "bad argument #1 to 'close'"},
             {"io.lines()", "bad argument #1 to 'lines'"},
             {"os.execute('true')", "os.execute is not available to scripts"},
             {"os.exit(0)", "os.exit is not available to scripts"},
             {"os.tmpname()", "os.tmpname is not available to scripts"},
             {"package.loadlib('libc.so.6', 'exit')", "'loadlib'"},
             {"collectgarbage('stop')", "collectgarbage(\"stop\") is not available to scripts"},
             {"collectgarbage('setpause', 1e9)", "collectgarbage(\"setpause\", ...) is not available"},
             {"collectgarbage('setstepmul', 1)", "collectgarbage(\"setstepmul\", ...) is not available"},
             {"io.open('/etc/passwd')", "io.open may not read /etc/passwd"},
             {"io.lines('/etc/passwd')", "io.lines may not read /etc/passwd"},
             {"io.open(outside)", "io.open may not read"},
             {"io.open(writable .. 'link')", "io.open may not read"},
             {"io.open(writable .. '../outside.txt', 'w')", "io.open may not write"},
             {"io.open(writable .. 'link', 'a')", "io.open may not write"},
             {"io.open('weekly/weekly.lua.varne', 'r+')", "io.open may not write"},
             {"os.remove(outside)", "os.remove may not write"},
             {"os.rename(writable .. 'note', outside)", "os.rename may not write"},
             {"loadfile('/etc/passwd')", "loadfile may not read /etc/passwd"},
             {"loadfile()", "loadfile of the standard input is not available"},
             {"dofile()", "dofile of the standard input is not available"},
             {"assert(loadstring(string.dump(function() end)))", "attempt to load chunk with wrong mode"},
             {"assert(load(string.dump(function() end)))", "wrong mode"},
             {"local sent = false "
              "assert(load(function() if not sent then sent = true return string.dump(function() end) end end))",
              "wrong mode"},
             {"package.path = '/etc/?' require('passwd')", "module 'passwd' not found"},
             {"package.cpath = '/lib/x86_64-linux-gnu/?.so.6' require('libc')", "module 'libc' not found"}}) {
        EXPECT_THAT(failure(statements), HasSubstr(refusal)) << statements;
    }
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
}

TEST_F(Contained, WhatContentUsesIsThereAndFilesWithinTheFoldersWork) {
    for (const char* statements : {
             "local file = assert(io.open(writable .. 'note.lua', 'w')) file:write('return 6 * 7') file:close()",
             "assert(io.open(writable .. 'note.lua'):read('*a') == 'return 6 * 7')",
             "for line in io.lines(writable .. 'note.lua') do assert(line == 'return 6 * 7') end",
             "assert(dofile(writable .. 'note.lua') == 42 and loadfile(writable .. 'note.lua')() == 42)",
             "assert(os.rename(writable .. 'note.lua', writable .. 'moved.lua'))",
             "assert(os.remove(writable .. 'moved.lua'))",
             "assert(loadstring('return 1')() == 1 and load('return 2')() == 2)",
             "local pieces = {'return ', '3'} assert(load(function() return table.remove(pieces, 1) end)() == 3)",
             "assert(package.loaded.string == string and io.type(io.open(writable .. 'x', 'w')) == 'file')",
             "assert(tostring(setmetatable({}, {__tostring = function() return 'told' end})) == 'told')",
             "assert(tostring(12) == '12' and tostring(nil) == 'nil' and debug.traceback('here'):find('here'))",
             "collectgarbage('setpause', 120) collectgarbage('setstepmul', 200) collectgarbage()",
             "assert(os.time() > 0 and os.clock() >= 0 and type(os.date()) == 'string')",
             "assert(getmetatable(Node:create()) == Node)",
         }) {
        EXPECT_EQ(failure(statements), "no error") << statements;
    }
}

// With the JIT on for all else, as the game has it: the content's chunks are never compiled, and so never escape the
// hook that watches the budget.
const char* const kRunaways[] = {
    "while true do end",
    "local n = 0 for i = 1, math.huge do n = n + i end",
    "repeat until false",
    "local function spin() return spin() end spin()",
    "while true do pcall(function() while true do end end) end",
    "while true do pcall(error) end",
    "xpcall(error, function() while true do end end)",
    "while true do xpcall(error, function() while true do end end) end",
    "local spin = coroutine.wrap(function() while true do coroutine.yield() end end) while true do spin() end",
    "local told = setmetatable({}, {__tostring = function() while true do end end}) while true do pcall(tostring, "
    "told) end",
    "local told = setmetatable({}, {__tostring = tostring}) while true do pcall(tostring, told) end",
    "local function again(s) return (string.gsub(s, '.', again)) end while true do pcall(again, 'x') end",
    "table.sort({3, 2, 1}, function() while true do end end)",
    "string.gsub('abc', '.', function() while true do end end)",
    "assert(load(function() while true do end end))",
    "local chunk = assert(loadstring('while true do end')) chunk()",
};

TEST(ContainedTime, ACallPastTheBudgetEndsAndTheGameGoesOn) {
    luaJIT_setmode(state(), 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_ON);
    ScriptEngine* scripts = ScriptEngine::defaultEngine();
    scripts->executeString("function __G__TRACKBACK__(message) traced = message return message end");
    for (const char* runaway : kRunaways) {
        SCOPED_TRACE(runaway);
        test::Watchdog watchdog(std::chrono::seconds(10), std::size_t{1} << 30);
        test::LoggedErrors errors;
        scripts->executeString("traced = nil");
        EXPECT_NE(scripts->executeString(runaway), 0);
        EXPECT_TRUE(errors.mention("ran past the scripts' budget of 2000 ms")) << errors.text();
        EXPECT_THAT(global("traced"), HasSubstr("ran past the scripts' budget")) << "handed to the trace handler";
        EXPECT_EQ(scripts->executeString("after = 1"), 0) << "the next call runs as before";
    }
    // A handler that ran over is called no more, so that one called at each frame cannot hold up each.
    int spin = 0;
    {
        scripts->executeString("function spin() while true do end end");
        lua_getglobal(state(), "spin");
        spin = ScriptEngine::addHandler(state(), -1);
        lua_pop(state(), 1);
    }
    test::LoggedErrors errors;
    EXPECT_EQ(scripts->executeFunction(spin, 0), 0);
    EXPECT_TRUE(errors.mention("it is called no more")) << errors.text();
    EXPECT_FALSE(scripts->hasHandler(spin));
}

TEST(ContainedMemory, AnAllocationPastTheLimitFailsAndTheGameGoesOn) {
    test::Watchdog watchdog(std::chrono::seconds(30), std::size_t{1} << 30);
    ScriptEngine* scripts = ScriptEngine::defaultEngine();
    for (const char* growth : {
             "hoard = {} while true do hoard[#hoard + 1] = string.rep('x', 4096) .. #hoard end",
             "local text = 'x' while true do text = text .. text end",
             "local t = {} for i = 1, math.huge do t[i] = i end",
             "local ok, message = pcall(function() local t = {} while true do t[#t + 1] = {} end end) "
             "error(message, 0)",
         }) {
        SCOPED_TRACE(growth);
        test::LoggedErrors errors;
        EXPECT_NE(scripts->executeString(growth), 0);
        EXPECT_TRUE(errors.mention("not enough memory")) << errors.text();
        EXPECT_LE(scripts->limits().used(), engine::kScriptHeapLimit);
        EXPECT_EQ(scripts->executeString("hoard = nil collectgarbage() after = {}"), 0);
        EXPECT_LT(scripts->limits().used(), engine::kScriptHeapLimit / 2);
    }
}

// Refuses every growth past a count of allocations, as the heap's limit would at that point.
struct Refusing {
    lua_Alloc inner;
    void* innerData;
    int left;
    static void* allocate(void* data, void* block, std::size_t oldSize, std::size_t newSize) {
        auto* self = static_cast<Refusing*>(data);
        if (newSize > (block ? oldSize : 0) && self->left-- <= 0) return nullptr;
        return self->inner(self->innerData, block, oldSize, newSize);
    }
};

// What `new_local` makes is freed when making its value fails, at whichever allocation that is: the sanitizers' leak
// check finds what is not (it once found a size).
TEST(ContainedMemory, WhatAFunctionMakesIsFreedWhenItsValueCannotBeMade) {
    lua_State* scripts = state();
    ASSERT_EQ(luaL_loadstring(scripts, "local made = Size.new_local(Size, 1, 2)"), 0);
    const int chunk = luaL_ref(scripts, LUA_REGISTRYINDEX);
    int refused = 0;
    for (int allowed = 0; allowed < 40; ++allowed) {
        Refusing refusing{nullptr, nullptr, allowed};
        refusing.inner = lua_getallocf(scripts, &refusing.innerData);
        lua_rawgeti(scripts, LUA_REGISTRYINDEX, chunk);
        lua_setallocf(scripts, Refusing::allocate, &refusing);
        if (lua_pcall(scripts, 0, 0, 0) != 0) {
            ++refused;
            lua_pop(scripts, 1);
        }
        lua_setallocf(scripts, refusing.inner, refusing.innerData);
    }
    luaL_unref(scripts, LUA_REGISTRYINDEX, chunk);
    // By the host, whose finalizers are in place only while it collects.
    EXPECT_EQ(ScriptEngine::defaultEngine()->executeString("collectgarbage()"), 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(luaL_dostring(scripts, "assert(Size(1, 2).width == 1)"), 0);
}

// Every native function that scripts get, called so that it calls itself back through each way it can: a function
// argument in every place, a value whose every event calls it again, and whatever it gives, called in turn. Each ends
// in an error (from Lua's own stack, from the watch on the native one, from the heap's limit or the budget), at load
// and from a handler, and the game goes on.
constexpr const char* kRecursions = R"(
local skipped = {['os.exit'] = true}
local events = {'__index', '__newindex', '__call', '__tostring', '__concat', '__eq', '__lt', '__le', '__len',
    '__unm', '__add', '__sub', '__mul', '__div', '__mod', '__pow'}
cases = {}
for _, library in ipairs({'_G', 'string', 'table', 'math', 'coroutine', 'os', 'io', 'bit', 'package', 'debug',
                          'tolua'}) do
    for name, f in pairs(library == '_G' and _G or _G[library]) do
        local full = library == '_G' and name or library .. '.' .. name
        -- Native functions only: a script's own is no boundary.
        if type(f) == 'function' and not pcall(string.dump, f) and not skipped[full] then
            cases[#cases + 1] = {f, full}
        end
    end
end
table.sort(cases, function(a, b) return a[2] < b[2] end)
tried = 0
function try(index)
    tried = tried + 1
    local f = cases[index][1]
    local again
    local value = setmetatable({}, {})
    for _, event in ipairs(events) do
        getmetatable(value)[event] = function() return again() end
    end
    for _, arguments in ipairs({
        {'again'}, {'again', 'again'}, {'x', '.', 'again'}, {'%s', 'value'}, {{3, 2, 1}, 'again'},
        {'value'}, {'value', 'value'}, {'x', 'value'}, {'x', '.', 'value'}, {1, 'again'},
    }) do
        local function shape()
            local list = {}
            for i, a in ipairs(arguments) do
                list[i] = a == 'again' and again or a == 'value' and value or a
            end
            local results = {f(unpack(list))}
            for _, r in ipairs(results) do
                if type(r) == 'function' then r(again) end
            end
            if type(results[1]) == 'thread' then coroutine.resume(results[1], again) end
        end
        again = shape
        pcall(shape)
    end
end
)";

TEST(ContainedStack, RecursionThroughEveryNativeFunctionEndsInAnError) {
    test::Watchdog watchdog(std::chrono::seconds(600), std::size_t{4} << 30);
    ScriptEngine* scripts = ScriptEngine::defaultEngine();
    test::LoggedErrors errors(false);
    ASSERT_EQ(scripts->executeString(kRecursions), 0) << errors.text();
    const int count = std::stoi(global("#cases"));
    EXPECT_GT(count, 100) << "the libraries' native functions";
    for (int index = 1; index <= count; ++index) {
        // A handler that ran past the budget is called no more: each case has its own.
        lua_getglobal(state(), "try");
        const int handler = ScriptEngine::addHandler(state(), -1);
        lua_pop(state(), 1);
        // At load, then from a handler; whatever error each meets, the next call runs as before.
        scripts->executeString("try(" + std::to_string(index) + ")");
        scripts->pushInt(index);
        scripts->executeFunction(handler, 1);
        ASSERT_EQ(scripts->executeString("after = 1"), 0) << global("cases[" + std::to_string(index) + "][2]");
    }
    EXPECT_EQ(global("tried"), std::to_string(2 * count));

    // The ones that took the game down, each at load.
    for (const char* recursion :
         {"local function again(s) return (string.gsub(s, '.', again)) end again('x')",
          "local kind = {} kind.__tostring = function() return tostring(setmetatable({}, kind)) end "
          "tostring(setmetatable({}, kind))",
          "local kind = {} kind.__tostring = function(v) return string.format('%s', v) end print(setmetatable({}, "
          "kind))",
          "local told = setmetatable({}, {}) getmetatable(told).__tostring = print print(told)"}) {
        test::LoggedErrors overflow;
        EXPECT_NE(scripts->executeString(recursion), 0);
        EXPECT_TRUE(overflow.mention("stack overflow")) << overflow.text();
    }
}

// Destroys the point, then fails.
int raisingCollector(lua_State* state) {
    delete static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr));
    return luaL_error(state, "a collector that fails");
}

int pointCollector(lua_State* state) {
    delete static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr));
    return 0;
}

int destroyedPoints = 0;

// Destroys the point, then runs a script that never ends: as a destructor may call into scripts.
int runawayCollector(lua_State* state) {
    delete static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr));
    ++destroyedPoints;
    ScriptEngine::defaultEngine()->executeString("while true do end");
    return 0;
}

// Every collected copy's collector raises, wherever the host collects (at a script's request, as the heap doubles
// under a running script, as a call returns): the errors are logged and the game goes on.
TEST(ContainedCollector, AFinalizersErrorIsLoggedWhereverTheCollectorRuns) {
    ScriptEngine* scripts = ScriptEngine::defaultEngine();
    tarv_setcollector(state(), "Point", raisingCollector);
    for (const char* statements : {
             "for i = 1, 20 do local spot = Point(i, i) end collectgarbage()",
             "for i = 1, 20 do local spot = Point(i, i) end collectgarbage('step')",
             "for i = 1, 20 do local spot = Point(i, i) end local t = {} for i = 1, 2e5 do t[i] = {} end",
             "for i = 1, 20 do local spot = Point(i, i) end",
         }) {
        SCOPED_TRACE(statements);
        test::LoggedErrors errors;
        EXPECT_EQ(scripts->executeString(statements), 0);
        scripts->executeString("local t = {} for i = 1, 2e5 do t[i] = {} end");
        EXPECT_TRUE(errors.mention("Script error in a collector: ")) << errors.text();
        EXPECT_TRUE(errors.mention("a collector that fails"));
    }
    EXPECT_EQ(scripts->executeString("after = Point(1, 2).x"), 0);
    tarv_setcollector(state(), "Point", pointCollector);
}

// A finalizer runs no script: what it frees is destroyed once the collection is over, so that whatever a destructor
// calls into scripts is bounded in time like any call, and the collection goes on past it.
TEST(ContainedCollector, AFinalizerPastTheBudgetEndsAndTheCollectionGoesOn) {
    test::Watchdog watchdog(std::chrono::seconds(30), std::size_t{2} << 30);
    ScriptEngine* scripts = ScriptEngine::defaultEngine();
    tarv_setcollector(state(), "Point", runawayCollector);
    // Collected at the script's request, the destructions' calls are under its own, which they take past the budget;
    // collected as the heap doubles, they are calls of their own once the script's has returned.
    for (auto [statements, status] : std::initializer_list<std::pair<const char*, int>>{
             {"for i = 1, 2 do local spot = Point(i, i) end collectgarbage()", LUA_ERRRUN},
             {"for i = 1, 2 do local spot = Point(i, i) end local t = {} for i = 1, 1e6 do t[i] = {} end", 0}}) {
        SCOPED_TRACE(statements);
        destroyedPoints = 0;
        test::LoggedErrors errors;
        EXPECT_EQ(scripts->executeString(statements), status);
        EXPECT_EQ(destroyedPoints, 2);
        EXPECT_TRUE(errors.mention("ran past the scripts' budget of 2000 ms")) << errors.text();
        EXPECT_EQ(scripts->executeString("after = Point(1, 2).x"), 0);
    }
    tarv_setcollector(state(), "Point", pointCollector);
}

// Whatever a script puts in a bound class's table, or in its place, the host's own finalizer and collector destroy
// what the script made: a script's is refused, or never called.
TEST(ContainedCollector, TheHostsEntriesOfBoundClassesAreNotAScriptsToReplace) {
    test::Watchdog watchdog(std::chrono::seconds(30), std::size_t{2} << 30);
    luaopen_Probe(state());
    ScriptEngine* scripts = ScriptEngine::defaultEngine();
    const int alive = probe::Token::alive;
    for (auto [statements, refusal] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Token.__gc = function() while true do end end", "error in function '__newindex'"},
             {"Node.__gc = function() error('mine') end", "error in function '__newindex'"},
             {"Node.__mode = 'kv'", "error in function '__newindex'"},
             {"rawset(Token, '__gc', function() while true do end end)", "rawset of Token.__gc is not available"},
             {"rawset(Token, '.collector', function() error('mine') end)", "rawset of Token..collector is not"},
             {"Token['.collector'] = function() while true do end end", "error in function '__newindex'"},
             {"local base = getmetatable(Token) setmetatable(Token, nil) "
              "Token.__gc = function() while true do end end setmetatable(Token, base)",
              "no error"},
             {"collectgarbage('restart') for i = 1, 1e5 do local t = {} end", "no error"},
             {"setmetatable({}, {__gc = function() while true do end end})", "no error"},
         }) {
        SCOPED_TRACE(statements);
        EXPECT_THAT(failure(statements), HasSubstr(refusal));
        test::LoggedErrors errors(false);
        EXPECT_EQ(scripts->executeString("for i = 1, 10 do local token = Token() end collectgarbage()"), 0);
        EXPECT_EQ(probe::Token::alive, alive) << "what the script made is destroyed";
        EXPECT_FALSE(errors.mention("Script error")) << errors.text();
    }
}

// A script may add its own functions to a bound class, which its values and those of derived classes then have, and
// its own fields to a value.
TEST(ContainedCollector, AScriptAddsItsOwnFunctionsToClassesAndValues) {
    EXPECT_EQ(failure("function Node:twiceTag() return 2 * self:getTag() end "
                      "function Layer.named(name) return 'layer ' .. name end "
                      "local node, layer = Node:create(), Layer:create() node:setTag(4) layer:setTag(5) "
                      "assert(node:twiceTag() == 8 and layer:twiceTag() == 10 and Layer.named('x') == 'layer x') "
                      "node.mine = 3 function node:greet() return 'hi ' .. self.mine end "
                      "assert(node:greet() == 'hi 3' and Node:create().mine == nil)"),
              "no error");
}

}  // namespace
