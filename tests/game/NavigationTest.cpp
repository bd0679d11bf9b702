/*
 * Checks how the game moves between screens: when a screen is rebuilt, when a locked feature
 * refuses, and which object and tag the new screen carries. Tests call NavigateTo() on the running
 * game and look at the focus layer, the node that shows the current screen. Replies fed from the
 * server set the levels and draws on which the outcome depends.
 */
#include "model/DataManager.h"
#include "model/lottery/LotteryModel.h"
#include "model/navigation/NavigationModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "scenes/game/home/HomeView.h"
#include "scenes/game/navigation/Screens.h"
#include "tests/game/GameTest.h"
#include "tests/support/Network.h"
#include "tools/drive/Inspect.h"

namespace {

using namespace navigation;

class Navigating : public test::GameTest {
protected:
    engine::Node* focus() { return game()->getFocusLayer(); }
    // The class of the screen that the type leads to.
    std::string screen(NavigationType type) {
        // Builds the screen without navigating, so the game's focus stays as it is. The reference
        // keeps the screen alive while its class is read.
        RefPtr<engine::Node> made = createScreen(type, game());
        return made ? drive::className(made) : "none";
    }
};

TEST_F(Navigating, TheSameScreenIsRebuiltOnlyWhenForced) {
    game()->NavigateTo(kNavPve);
    // The reference matters: if the old screen were freed, a new one could get the same address
    // and look unchanged below.
    RefPtr<engine::Node> campaign = focus();
    EXPECT_EQ(campaign->getTag(), Game::kFocusTag);
    game()->NavigateTo(kNavPve);
    EXPECT_EQ(focus(), campaign);
    game()->NavigateTo(kNavPve, true);
    EXPECT_NE(focus(), campaign);
    EXPECT_FALSE(campaign->getParent());
}

TEST_F(Navigating, ALockedFeatureSaysWhyAndChangesNothing) {
    // Level 5 is below the ladder's 10, and the manor stays shut at this level as at others.
    test::feedReply("User_get", "{'user':{'lv':5}}");
    RefPtr<engine::Node> home = focus();
    const struct {
        NavigationType type;
        const char* tip;
    } cases[] = {
        {kNavLadder, "Reach level 10 to open this."},          // open from level 10
        {kNavManor, "The manor's gates are closed for now."},  // closed whatever the level
    };
    for (const auto& locked : cases) {
        game()->NavigateTo(locked.type);
        // The screen must be the same node as before, not just another home screen.
        EXPECT_EQ(focus(), home) << locked.type;
        play(fmt::format("waitFor{{containing = \"{}\"}}", locked.tip));
    }
    game()->NavigateTo(kNavPve);
    EXPECT_NE(focus(), home) << "a refusal leaves the current type alone";
}

TEST_F(Navigating, ScreensWithoutAScreenOfTheirOwnShowHome) {
    // The charge prize has no screen: a plain home screen, untagged and without the object.
    game()->NavigateTo(kNavChargePrize, false, engine::Integer::create(5));
    // Compare the unknown type below: it shows a home screen too, but that one carries the focus
    // tag.
    EXPECT_TRUE(dynamic_cast<HomeView*>(focus()));
    EXPECT_NE(focus()->getTag(), Game::kFocusTag);
    EXPECT_FALSE(focus()->getUserObject());

    // A type that the tree does not know is never refused.
    ASSERT_FALSE(models()->getNavigationModel()->getNavigationNodeByNavType(NavigationType(13)));
    game()->NavigateTo(NavigationType(13));
    EXPECT_TRUE(dynamic_cast<HomeView*>(focus()));
    EXPECT_EQ(focus()->getTag(), Game::kFocusTag);
}

TEST_F(Navigating, AScreenRowIsItsTypesOnlyOne) {
    // Pve already has its row, so a second one throws as soon as it is built. The extra
    // parentheses keep the commas within the braces from splitting the macro's arguments.
    EXPECT_THROW((ScreenRows{{kNavPve, [](NavigationDelegate*) -> engine::Node* { return nullptr; }}}),
                 std::logic_error);
    // Event names follow the same rule: this one is taken, so a second handler for it throws.
    EXPECT_THROW((GameEventRows{{"user levelup", [](engine::Object*) {}}}), std::logic_error);
    // The refused row has not replaced the first, whose factory still makes the Pve screen.
    EXPECT_EQ(screen(kNavPve), "Pve");
}

TEST_F(Navigating, AWeeklyEventGetsItsTypeAsItsObject) {
    game()->NavigateTo(kNavWeeklyAward);
    // The call gave no object, so the Integer found here comes from the navigation itself.
    auto* type = dynamic_cast<engine::Integer*>(focus()->getUserObject());
    ASSERT_TRUE(type);
    EXPECT_EQ(type->getValue(), kNavWeeklyAward);
    play("equal(screen(), 'Weekly')");
}

TEST_F(Navigating, TheDrawBadgeShowsOnlyWhatTheServerSaid) {
    // Goes by way of another screen, because navigating to the type already shown rebuilds nothing
    // and would leave the old badge in place.
    const auto goHome = [this] {
        game()->NavigateTo(kNavPve);
        game()->NavigateTo(kNavHome);
    };
    goHome();
    play("assert(shows('m_pLotteryDing'), 'the draws of the login are free')");
    // After the reset the model knows of no draws, and the badge must not take that for free ones.
    // The reply below makes them known again.
    models()->getLotteryModel()->reset();
    goHome();
    play("assert(not shows('m_pLotteryDing'), 'draws of an earlier login are not known')");
    test::feedReply("Card_get", "{'cards':[{'type':1,'times':1,'ts':0}]}");
    goHome();
    play("assert(shows('m_pLotteryDing'))");
}

}  // namespace
