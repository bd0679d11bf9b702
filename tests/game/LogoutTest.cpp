#include "components/BusyLayer.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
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

}  // namespace
