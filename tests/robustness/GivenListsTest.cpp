// The trial of the lists that objects give (tests/robustness/misuse/lists.lua) in a logged-in game: every bound
// function that gives an Array or a Dictionary, called on objects of its class, has what it gave changed with objects
// of the wrong kind, removals and clears; the game then reads its objects, draws, and plays every navigation type. None
// may crash, no object may hold what the script changed, and the back key still leads home.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptObjects.h"

#include "scripting/HostGlue.h"
#include "tests/armature/Skeletons.h"
#include "tests/robustness/Trials.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace {

namespace fs = std::filesystem;
using engine::ScriptEngine;

char g_at[512] = "starting";
std::vector<engine::RefPtr<engine::Object>> g_kept;

int keep(lua_State* state) {
    if (engine::Object* object = engine::toScriptObject(state, 1)) g_kept.emplace_back(object);
    return 0;
}
int note(lua_State* state) {
    std::snprintf(g_at, sizeof g_at, "%s", luaL_checkstring(state, 1));
    return 0;
}

// The glue's lists of one extension, NAME.signatures or NAME.lists, as a table: dotted name to the rest of its line,
// split at tabs.
void pushGlueLists(lua_State* state, const char* extension) {
    lua_newtable(state);
    for (const auto& entry : fs::directory_iterator(TARV_GLUE)) {
        if (entry.path().extension() != extension || entry.path().stem() == "Probe") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::string path, field;
            std::getline(fields, path, '\t');
            lua_newtable(state);
            for (int i = 1; std::getline(fields, field, '\t'); ++i) {
                lua_pushstring(state, field.c_str());
                lua_rawseti(state, -2, i);
            }
            if (std::strcmp(extension, ".lists") == 0) {
                lua_rawgeti(state, -1, 1);
                lua_remove(state, -2);
            }
            lua_setfield(state, -2, path.c_str());
        }
    }
    if (std::strcmp(extension, ".signatures") != 0) return;
    for (const auto& [path, overloads] : glue::registeredSignatures()) {
        lua_newtable(state);
        for (std::size_t i = 0; i < overloads.size(); ++i) {
            lua_pushstring(state, overloads[i].c_str());
            lua_rawseti(state, -2, static_cast<int>(i + 1));
        }
        lua_setfield(state, -2, path.c_str());
    }
}

std::string evaluate(const std::string& code) {
    lua_State* state = ScriptEngine::defaultEngine()->state();
    if (luaL_dostring(state, ("return " + code).c_str()) != 0) {
        ADD_FAILURE() << code << ": " << lua_tostring(state, -1);
        lua_pop(state, 1);
        return "";
    }
    std::string result = lua_tostring(state, -1) ? lua_tostring(state, -1) : "";
    lua_pop(state, 1);
    return result;
}

// Draws a few frames, has every object found read its lists, and opens every screen.
void readEverything(drive::Scenario& scenario) {
    scenario.session().runFrames(3);
    evaluate("given.read() or ''");
    std::snprintf(g_at, sizeof g_at, "the tour of every screen");
    scenario.play(R"(
        local types = {}
        for _, number in pairs(NAV) do types[#types + 1] = number end
        table.sort(types)
        local shown, count = {}, 0
        for _, number in ipairs(types) do
            navigate(number)
            wait(0.3)
            if not shown[screen()] then shown[screen()], count = true, count + 1 end
        end
        print("given lists trial: the tour showed " .. count .. " screens")
        navigate(NAV.Home)
        wait(0.3)
    )");
    evaluate("collectgarbage() or ''");
}

TEST(GivenLists, WhatAScriptDoesToAListThatAnObjectGaveLeavesTheObjectAsItWas) {
    test::watchCrashes("\ngiven lists trial: the game died at ", g_at);
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.allowError("");
    scenario.play("login()");
    lua_State* state = ScriptEngine::defaultEngine()->state();

    // An armature on the screen, for the lists of its bones.
    sp::Armature* armature = test::armatureOf(test::squareXml());
    ASSERT_NE(armature, nullptr);
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    scene->addChild(armature);

    ASSERT_EQ(luaL_loadfile(state, TARV_LISTS_TRIAL), 0) << lua_tostring(state, -1);
    lua_newtable(state);
    pushGlueLists(state, ".signatures");
    lua_setfield(state, -2, "signatures");
    pushGlueLists(state, ".lists");
    lua_setfield(state, -2, "lists");
    for (auto [name, function] : {std::pair<const char*, lua_CFunction>{"keep", keep}, {"at", note}}) {
        lua_pushcfunction(state, function);
        lua_setfield(state, -2, name);
    }
    ASSERT_EQ(lua_pcall(state, 1, 1, 0), 0) << lua_tostring(state, -1);
    lua_setglobal(state, "given");
    ScriptEngine::defaultEngine()->pushObject(scene, "Scene");
    lua_setglobal(state, "given_scene");
    ScriptEngine::defaultEngine()->pushObject(armature, "Armature");
    lua_setglobal(state, "given_armature");

    evaluate("given.walk({given_scene, given_armature}) or ''");
    evaluate("given.change() or ''");
    readEverything(scenario);
    EXPECT_EQ(evaluate("given.taken(false)"), "") << "objects that took what was added to the lists they gave";
    evaluate("given.clear() or ''");
    readEverything(scenario);
    EXPECT_EQ(evaluate("given.taken(true)"), "") << "objects that took the clearing of the lists they gave";

    EXPECT_EQ(luaL_dostring(state,
                            "local reached, gave, listed, missing, made = given.count() "
                            "return string.format('reached %d of %d functions that give a list, %d of them "
                            "gave one; made for want of one from the game: %s', reached, listed, gave, made), "
                            "missing"),
              0);
    std::printf("given lists trial: %s\n", lua_tostring(state, -2));
    EXPECT_EQ(evaluate("tostring(select(3, given.count()) > 0)"), "true")
        << "the glue listed no function that gives a list";
    EXPECT_EQ(std::string(lua_tostring(state, -1)), "") << "functions that give a list that no call reached";
    lua_pop(state, 2);
    luaL_dostring(state, "given, given_scene, given_armature = nil collectgarbage()");
    g_kept.clear();

    std::snprintf(g_at, sizeof g_at, "the way home");
    scenario.play(test::kWayHome);
}

}  // namespace
