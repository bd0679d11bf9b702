#include "engine/render/TextureCache.h"
#include "model/navigation/NavigationType.h"
#include "scenes/game/Game.h"
#include "tests/support/Support.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Scenario.h"

// The line-up is read ahead once the player's data is in: its first opening, as the pages and as the editor, decodes
// no picture while it is built and drawn.
namespace {

std::uint64_t decodedAtOnce() { return engine::TextureCache::shared()->decodedAtOnce(); }

TEST(LineUpPictures, TheFirstOpeningsFindTheirPicturesDecoded) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login() wait(1)");
    for (navigation::NavigationType way : {navigation::kNavFormation, navigation::kNavChangeFormation}) {
        scenario.play("navigate(NAV.Home) wait(0.5)");
        const std::uint64_t before = decodedAtOnce();
        // Only the frames of the opening, so that nothing else that the game shows meanwhile counts.
        game()->NavigateTo(way);
        session.runFrames(2);
        EXPECT_EQ(drive::screenName(), "Formation");
        EXPECT_EQ(decodedAtOnce(), before) << "navigation type " << int(way);
    }
}

// A battle clears the caches as it starts and ends; the line-up after it is read ahead again.
TEST(LineUpPictures, TheOpeningAfterABattleFindsItsPicturesDecoded) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play(R"(
        local battle = require("battle")
        login()
        navigate(NAV.Pve)
        battle.start({ monsters = { { id = 701, level = 1 } }, seed = 3 }, 1)
        waitFor("Win", 30)
        tap(320, 480)
        waitUntil(function() return shows("MapView") and not shows("Win") end)
        wait(0.5)
    )");
    const std::uint64_t before = decodedAtOnce();
    game()->NavigateTo(navigation::kNavFormation);
    session.runFrames(2);
    EXPECT_EQ(drive::screenName(), "Formation");
    EXPECT_EQ(decodedAtOnce(), before);
}

// A player months in fills the texture budget: the heads' strip trims the cache as it fills, yet the pages swiped to,
// the engineers' and the stars' among them, find their pictures read ahead.
TEST(LineUpPictures, SwipingToTheStarsDecodesNoPictureForAFullPlayer) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play(R"(
        server.control("full", { account = "WardenFull" })
        login("WardenFull")
        navigate(NAV.Formation)
        waitFor("FormationView")
        wait(1)
    )");
    const std::uint64_t before = decodedAtOnce();
    scenario.play(R"(
        for _ = 1, 14 do
            if shows("StarsView") then break end
            local info = bounds("m_pWarriorInfoContainer")
            drag(info.x + info.width - 20, info.y + info.height / 2, info.x + 20, info.y + info.height / 2)
        end
        waitFor("StarsView")
        wait(0.5)
    )");
    EXPECT_EQ(decodedAtOnce(), before);
}

}  // namespace
