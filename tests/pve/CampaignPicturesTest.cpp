#include "engine/render/TextureCache.h"
#include "model/navigation/NavigationType.h"
#include "scenes/game/Game.h"
#include "tests/support/Support.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Scenario.h"

namespace {

// The campaign's stage list waits for the icons of its rows and of its header's prestige box, so that its first
// opening after the login decodes no picture on the main thread as the stages arrive.
TEST(CampaignPictures, TheFirstOpeningFindsItsAwardsDecoded) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login() wait(1)");
    const std::uint64_t before = engine::TextureCache::shared()->decodedAtOnce();
    scenario.play("navigate(NAV.Pve) waitFor('MapView') wait(1)");
    EXPECT_EQ(drive::screenName(), "Pve");
    EXPECT_EQ(engine::TextureCache::shared()->decodedAtOnce(), before);
}

}  // namespace
