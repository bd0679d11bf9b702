/*
 * Checks the game's own armature files instead of skeletons written for a test. A helper loads a
 * file and builds one armature from it, and the tests then step the animation by hand and look at
 * names, bounds and nodes. No stage is needed, because nothing here reads pixels.
 */
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/widget/Sprite.h"
#include "tests/armature/Skeletons.h"

namespace {

using namespace test;

// The path serves as file and as name, so each file is registered under a name of its own. The
// name that the registration returns is what create looks up.
sp::Armature* sample(const std::string& path, const std::string& armature) {
    return sp::Armature::create(registry()->addArmatureFileInfo(path, path), armature);
}

TEST(SampleArmatures, EveryFighterStandsOnItsOriginAndKnowsTheMovementsOfABattle) {
    int fighters = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(engine::FileUtils::shared().getContentRoot() + "battle/unit")) {
        SCOPED_TRACE(file.path());
        // Autoreleased objects of one fighter go at the end of its pass instead of piling up over
        // the directory.
        engine::AutoreleasePool pool;
        sp::Armature* fighter = sample(file.path(), "unit");
        ASSERT_NE(fighter, nullptr);
        sp::Animation* animation = fighter->getAnimation();

        animation->playByIndex(0);
        fighter->update(0.01f);
        EXPECT_EQ(animation->getCurrentMovementName(), "stand");
        // Allows the lowest point to lie between -25 and 5.
        EXPECT_NEAR(fighter->getBoundingBox().minY(), -10, 15);
        EXPECT_GT(fighter->getBoundingBox().maxY(), 100);

        // The battle goes on when a movement completes.
        for (const std::string name : {"attack", "begin", "conjure", "end", "skill", "vertigo", "dodge", "parry",
                                       "hard straight", "death", "stand"}) {
            animation->play(name);
            // Five seconds are meant to outlast each movement; the three names excepted below must
            // still be running after them.
            fighter->update(5);
            EXPECT_EQ(animation->getCurrentMovementName(), name);
            EXPECT_EQ(animation->getIsComplete(), name != "stand" && name != "conjure" && name != "vertigo") << name;
        }
        registry()->removeTextureCache(file.path());
        ++fighters;
    }
    // An empty directory would otherwise pass without a single check.
    EXPECT_GT(fighters, 0);
}

TEST(SampleArmatures, ASlotCarriesTheGamesNodeAlongItsWay) {
    sp::Armature* number = sample("battle/skill/common/num.png", "ordinary");
    auto* content = engine::Sprite::create();
    // The sprite takes the place of display 0 in the slot, so the bone moves it from here on.
    number->getBone("num")->replaceDisplayAt(content, 0);
    number->getAnimation()->playByIndex(0);
    number->update(0.45f);
    EXPECT_NEAR(content->convertToWorldSpace({}).y, 200, 3);  // halfway from 190 to 210
    EXPECT_EQ(content->getOpacity(), 255);
    // At 0.95 seconds in all the slot shows nothing, and the sprite has been taken off its parent.
    number->update(0.5f);
    EXPECT_EQ(content->getParent(), nullptr);
}

}  // namespace
