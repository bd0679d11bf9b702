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

}  // namespace
