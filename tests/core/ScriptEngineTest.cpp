/*
 * Runs Lua through ScriptEngine and checks module loading, errors, object identity, purges and
 * event observers. test::handler turns a Lua function into an integer id, the engine calls it by
 * that id, and results are read back from Lua globals with test::evaluate. The stack height
 * matters: a runLuaFunction call that leaves its result must be followed by finishRunLuaFunction.
 */
#include "engine/script/ScriptEngine.h"

#include "app/GameManager.h"
#include "engine/base/Boxed.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptModules.h"
#include "engine/script/ScriptObjects.h"
#include "scripting/LuaCall.h"
#include "scripting/ScriptLoader.h"
#include "tests/core/Scripts.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/Notification.h"

namespace {

const EventName kGift{"gift"};

using engine::ScriptEngine;
using testing::HasSubstr;

// Stores a module in its encrypted form, under its path plus the encrypted extension.
void provideModule(const std::string& path, const std::string& text) {
    test::provideFile(path + kEncryptedExtension, EncodeAES(build::kScriptKey, text));
}

TEST(ScriptLoader, FindsModulesByDottedName) {
    provideModule("init.lua", "started = ...");
    provideModule("a/b.lua", "return 'sealed'");
    provideModule("x.lua", "return 'cut'");
    provideModule("broken/one.lua", "return +");
    // The same module also lies there as plain text; 'sealed' below shows that the encrypted one
    // wins, while `only` shows the fallback.
    test::provideFile("a/b.lua", "return 'plain'");
    test::provideFile("only.lua", "return 'plain'");
    // The modules must be in place first, since this runs init, which gets its own name as its
    // argument.
    GameManager::sharedGameManager()->initScriptEngine();

    // Dots become slashes, and a name is cut where .lua begins, so 'x.luac.y' loads x.lua. The
    // extra parentheses around deflate pass just the first of its results on to inflate.
    for (auto [code, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"started", "init"},
             {"require 'a.b'", "sealed"},
             {"require 'a.b.lua'", "sealed"},
             {"require 'x.luac.y'", "cut"},
             {"require 'only'", "plain"},
             {"select(2, pcall(require, 'absent'))", "module 'absent' not found"},
             {"select(2, pcall(require, 'broken.one'))",
              "error loading module broken.one from file broken/one.lua :\n\t[string \"broken/one.lua\"]:1:"},
             {"require('cjson').encode({1})", "[1]"},
             {"require('md5').sumhexa('')", "d41d8cd98f00b204e9800998ecf8427e"},
             {"require('zlib').inflate()((require('zlib').deflate()('ember', 'finish')))", "ember"}}) {
        EXPECT_THAT(test::evaluate(code), HasSubstr(expected));
    }
}

TEST(ScriptEngine, ErrorsAreLoggedWithATracebackAndLeaveTheStackAlone) {
    auto* scripts = ScriptEngine::defaultEngine();
    int failing = test::handler("function() local function inner() error('boom') end inner() end");
    // Lies below everything the failing calls push, so the height of 1 checked later shows that
    // they removed their own values and no more.
    scripts->pushString("kept");
    {
        test::LoggedErrors errors;
        scripts->pushInt(1);
        EXPECT_EQ(runLuaFunction(failing, 1, true), 0);
        EXPECT_THAT(errors.text(), testing::AllOf(HasSubstr("boom"), HasSubstr("in function 'inner'")));
    }
    scripts->executeString("function __G__TRACKBACK__(message) seen = message end");
    // The second id has no function behind it. Like the failed call it leaves a nil for the
    // caller, which finishRunLuaFunction then clears away.
    for (int id : {failing, failing + 1}) {
        scripts->pushInt(1);
        runLuaFunction(id, 1, false);
        EXPECT_TRUE(lua_isnil(scripts->state(), -1));
        finishRunLuaFunction(scripts->state());
    }
    EXPECT_THAT(test::evaluate("seen"), HasSubstr("boom"));
    EXPECT_EQ(lua_gettop(scripts->state()), 1);

    // True gives 1, a fraction is cut towards zero and a table gives 0. Afterwards even "kept" is
    // gone, as executeFunction empties the stack.
    EXPECT_EQ(scripts->executeFunction(test::handler("function() return true end"), 0), 1);
    EXPECT_EQ(scripts->executeFunction(test::handler("function() return -7.9 end"), 0), -7);
    EXPECT_EQ(scripts->executeFunction(test::handler("function() return {} end"), 0), 0);
    EXPECT_EQ(lua_gettop(scripts->state()), 0);
}

TEST(ScriptEngine, AnObjectKeepsOneValueUntilItDies) {
    auto* scripts = ScriptEngine::defaultEngine();
    test::declareType("Integer");
    int keep = test::handler("function(_, object) previous, kept = kept, object end");
    {
        engine::AutoreleasePool pool;
        auto* object = engine::Integer::create(1);
        scripts->executeEvent(keep, "", object);
        // Drops the script's own reference and collects garbage; the note must survive this, as
        // the object is still alive.
        scripts->executeString("kept.note = 'mine' kept = nil collectgarbage()");
        scripts->executeEvent(keep, "", object, "Integer");
        scripts->executeEvent(keep, "", object, "Unregistered");
        EXPECT_EQ(test::evaluate("tostring(rawequal(kept, previous)) .. kept.note .. tolua.type(kept)"),
                  "truemineInteger");
    }
    lua_getglobal(scripts->state(), "kept");
    EXPECT_EQ(engine::toScriptObject(scripts->state(), -1), nullptr);

    // Most likely at the dead one's address.
    scripts->executeEvent(keep, "", engine::Integer::create(2));
    // A value left over from the dead object would still carry its note.
    EXPECT_EQ(test::evaluate("tostring(rawequal(kept, previous)) .. tostring(kept.note)"), "falsenil");
}

TEST(ScriptEngine, APurgeInsideACallDisarmsEveryHandler) {
    auto* scripts = ScriptEngine::defaultEngine();
    lua_register(scripts->state(), "logout", [](lua_State*) {
        ScriptEngine::purge();
        ScriptEngine::defaultEngine();
        return 0;
    });
    int old = test::handler("function() logout() return 5 end");
    // The engine is purged and replaced while this function runs, yet its result still arrives.
    EXPECT_EQ(scripts->executeFunction(old, 0), 5);
    EXPECT_EQ(scripts->executeFunction(old, 0), 0) << "whoever still holds the purged engine finds no handler";

    // An id is not given out again after a purge, or the old one would call this new function.
    EXPECT_NE(test::handler("function() return 6 end"), old);
    EXPECT_EQ(ScriptEngine::current()->executeFunction(old, 0), 0);
}

TEST(ScriptObservers, HearPostsUntilTheirEngineIsPurged) {
    // Writes the event's name alone when no object came, else the object's type and then the name.
    const char* record = "function(a, b) heard = (heard or '') .. (b and type(a) .. ' ' .. b or a) .. ';' end";
    auto* target = engine::Integer::create(0);
    EXPECT_TRUE(globalEvents()->registerScriptObserver(target, test::handler(record), kGift));
    EXPECT_FALSE(globalEvents()->registerScriptObserver(target, test::handler(record), kGift));
    globalEvents()->postNotification(kGift);
    globalEvents()->postNotification(kGift, engine::Integer::create(1));
    EXPECT_EQ(test::evaluate("heard"), "gift;userdata gift;");

    ScriptEngine::purge();
    globalEvents()->postNotification(kGift);
    // Accepted again, since the purge dropped the earlier registration; `heard` starts afresh in
    // the new engine.
    EXPECT_TRUE(globalEvents()->registerScriptObserver(target, test::handler(record), kGift));
    globalEvents()->postNotification(kGift);
    globalEvents()->unregisterScriptObserver(target, kGift);
    globalEvents()->postNotification(kGift);
    EXPECT_EQ(test::evaluate("heard"), "gift;");
}

}  // namespace
