#include "engine/render/TextureCache.h"
#include "scenes/game/Game.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

// The line-up is read ahead from the login on: its first opening, as the pages and as the editor, decodes no picture
// while it is built or drawn.
namespace {

std::uint64_t decodedAtOnce() { return engine::TextureCache::shared()->decodedAtOnce(); }

TEST(LineUpPictures, TheFirstOpeningsFindTheirPicturesDecoded) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login() wait(1)");
    const struct {
        const char* way;
        const char* shown;
    } kWays[] = {{"NAV.Formation", "FormationWarriorInfoView"}, {"NAV.ChangeFormation", "ChangeFormationListView"}};
    for (const auto& way : kWays) {
        scenario.play("navigate(NAV.Home) wait(0.5)");
        const std::uint64_t before = decodedAtOnce();
        scenario.play(fmt::format(R"(navigate({}) waitFor("{}") wait(0.5))", way.way, way.shown));
        EXPECT_EQ(decodedAtOnce(), before) << way.way;
    }
}

}  // namespace
