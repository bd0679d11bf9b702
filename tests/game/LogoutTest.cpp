#include "components/BusyLayer.h"
#include "components/gui/DProgressBar.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/user/UserInfoView.h"
#include "tests/game/GameTest.h"

namespace {

// A reply to a request of the last login reaches neither its sender nor the next login.
TEST(Logout, ForgetsTheRepliesStillToCome) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login()");
    RefPtr<engine::Object> sender = engine::construct<engine::Object>();
    bool answered = false;
    httpClient()->getUserInfo({sender.get(), [&answered] { answered = true; }});
    ASSERT_TRUE(httpClient()->getBusyLayer()->isVisible());
    Game::purgeSharedGame();
    scenario.play("waitFor('Login') wait(1)");
    EXPECT_FALSE(answered);
    EXPECT_FALSE(httpClient()->getBusyLayer()->isVisible());
    scenario.play("login()");
    EXPECT_FALSE(answered);
}

DProgressBar* findBar(engine::Node* node) {
    if (auto* bar = dynamic_cast<DProgressBar*>(node)) return bar;
    for (engine::Node* child : node->getChildren()) {
        if (DProgressBar* bar = findBar(child)) return bar;
    }
    return nullptr;
}

// Only the game's first header shows its experience at once; the header of a later login slides to it.
TEST(Logout, TheHeaderOfALaterLoginAnimatesItsExperience) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login()");
    UserInfoView::purgeUserInfoView();
    UserInfoView::showIn(game());
    DProgressBar* bar = findBar(UserInfoView::sharedUserInfoView());
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->numberOfRunningActions(), 0u);
}

}  // namespace
