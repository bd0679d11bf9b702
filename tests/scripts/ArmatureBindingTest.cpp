/*
 * Drives the bound animation, notification and bone classes from Lua and checks what scripts and
 * native code see of each other. The fixture opens the engine for a test; chunks given to run
 * leave their results in Lua globals, which test::evaluate reads back as text. Chunks within a
 * test therefore depend on their order.
 */
#include "app/GameManager.h"
#include "armature/Animation.h"
#include "armature/Armature.h"
#include "tests/core/Scripts.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

// A state opened as the game opens it, with every module.
class ArmatureBindings : public testing::Test {
protected:
    void SetUp() override {
        // Put in place, encrypted with the build's script key, before the engine is initialised,
        // so that start-up can find it.
        test::provideFile("init.lua" + std::string(kEncryptedExtension),
                          EncodeAES(build::kScriptKey, "started = true"));
        GameManager::sharedGameManager()->initScriptEngine();
    }
    static void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(test::scriptState(), code.c_str()), 0) << lua_tostring(test::scriptState(), -1);
    }
};

TEST_F(ArmatureBindings, NotificationsAreMadeEmptyOrCopiedAndReachedThroughAnAnimation) {
    run("empty = SPNotification:new_local() copy = SPNotification:new_local(empty)");
    EXPECT_EQ(test::evaluate("tolua.type(empty) .. ' ' .. tolua.type(copy)"), "SPNotification SPNotification");
    EXPECT_EQ(test::evaluate("rawequal(empty, copy)"), "false");

    // The animation's second base: a script observer hears the movement's end through it.
    RefPtr<sp::Animation> animation = engine::construct<sp::Animation>();
    engine::ScriptEngine::defaultEngine()->pushObject(animation, "Animation");
    lua_setglobal(test::scriptState(), "animation");
    run("heard = nil target = Node:create() "
        "animation.__SPNotification__:registerScriptObserver(target, function(event) heard = event end, 'complete')");
    animation->postNotification(nullptr, sp::COMPLETE, "idle");
    EXPECT_EQ(test::evaluate("heard"), "complete");
    // The observer is removed on the animation itself, though it was added through the view.
    // Clearing heard before the second post lets a stray delivery show, as it would set 'complete'
    // again.
    run("animation:unregisterScriptObserver(target) heard = nil");
    animation->postNotification(nullptr, sp::COMPLETE, "idle");
    EXPECT_EQ(test::evaluate("heard"), "nil");
}

TEST_F(ArmatureBindings, TheArmatureModuleHasTheLastWordOnItsSharedNames) {
    // The values join as text, so 0123 means 0, 1, 2 and 3 in the order named.
    EXPECT_EQ(test::evaluate("ZORDER .. BATCHNODE_ZORDER .. BATCHNODE_VERTEXZ .. RENDER_MAX"), "0123");
    EXPECT_EQ(test::evaluate("type(SPContainer.create) .. type(SPContainer.visit) .. type(SPContainer.init)"),
              "functionfunctionfunction");
    // A bone's colour takes either form: a three-byte colour keeps the bone's opacity, a four-byte one sets it.
    run("bone = Bone:create('arm') bone:setOpacity(200) rgb = Color3B() rgb.r = 10 bone:setColor(rgb)");
    EXPECT_EQ(test::evaluate("bone:getColor().r .. ',' .. bone:getColor().a"), "10,200");
    // The alpha of 60 replaces the opacity of 200 that the three-byte colour left alone.
    run("rgba = Color4B() rgba.r = 30 rgba.a = 60 bone:setColor(rgba)");
    EXPECT_EQ(test::evaluate("bone:getColor().r .. ',' .. bone:getColor().a"), "30,60");
    EXPECT_THAT(test::evaluate("select(2, pcall(Bone.setColor, bone, 'red'))"),
                testing::HasSubstr("error in function 'setColor'"));
}

}  // namespace
