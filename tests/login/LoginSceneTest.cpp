#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/login/Login.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Scenario.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

template <class Kind>
Kind* find(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<Kind*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (Kind* found = find<Kind>(child)) return found;
    }
    return nullptr;
}

// A login layout without the version label and the page holder says what it lacks and still leads into the game.
TEST(LoginScene, ALayoutWithoutItsMembersStillLeadsIn) {
    test::provideContent({{"t/ui/ccb/login/login.xml", R"(<Node size="640,960"/>)"}});
    drive::Session session;
    drive::Scenario scenario{session};
    ASSERT_TRUE(session.runUntil([] { return find<Login>(engine::Director::shared()->getRunningScene()); }, 20));
    const std::vector<std::string> errors = session.takeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("m_pVersion")));
    EXPECT_THAT(errors, Contains(HasSubstr("m_pContainer")));
    scenario.play("login() waitFor('HomeView')");
}

// The splash decodes the pictures of the login and of its first pages, the update's progress bar and the server
// row, so that none is decoded at once when the login shows them.
TEST(LoginScene, ItsFirstPagesPicturesAreInBeforeTheSplashEnds) {
    drive::Session session;
    session.settle();
    ASSERT_EQ(drive::screenName(), "Splash");
    for (const char* file : {"ui/common/bar_track.png", "ui/common/bar_ember.png", "ui/common/cell.png"})
        EXPECT_NE(engine::TextureCache::shared()->textureForKey(file), nullptr) << file;
}

}  // namespace
