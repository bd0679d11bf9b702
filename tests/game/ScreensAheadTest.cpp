#include "armature/DataReaderHelper.h"
#include "model/navigation/NavigationType.h"
#include "scenes/game/Game.h"
#include "tests/support/Support.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Scenario.h"

// The screens whose code shows animations as they enter find them read while the home screen was built.
namespace {

std::uint64_t readAtOnce() { return sp::DataReaderHelper::sharedDataReaderHelper()->readAtOnce(); }

TEST(ScreensAhead, TheirFirstOpeningsReadNoAnimationAtOnce) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login() wait(1)");
    const struct {
        navigation::NavigationType type;
        const char* screen;
    } screens[] = {{navigation::kNavDestiny, "Destiny"}, {navigation::kNavSoulHunter, "SoulHunter"}};
    for (const auto& [type, screen] : screens) {
        scenario.play("navigate(NAV.Home) wait(0.5)");
        const std::uint64_t before = readAtOnce();
        // The navigation and the frames in which the screen fills in.
        game()->NavigateTo(type);
        session.runFrames(3);
        EXPECT_EQ(drive::screenName(), screen);
        EXPECT_EQ(readAtOnce(), before) << screen;
    }
}

// Its hero pages show their gear with the mark of the top grade, and the last page the constellation.
TEST(ScreensAhead, TheLineUpsPagesReadNoAnimationAtOnceAsTheyTurn) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login() wait(1) navigate(NAV.Formation) wait(1)");
    const std::uint64_t before = readAtOnce();
    scenario.play(R"(
        local pages = bounds("DPageView")
        local y = pages.y + pages.height / 2
        for _ = 1, 12 do drag(pages.x + pages.width * 0.85, y, pages.x + pages.width * 0.15, y) end
        assert(shows("StarsView"), "the drags reach the constellation")
    )");
    EXPECT_EQ(readAtOnce(), before);
}

}  // namespace
