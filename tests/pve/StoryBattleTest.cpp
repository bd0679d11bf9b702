/*
 * Writes story battles as JSON, runs them through the packer and reads the packed bytes back as a
 * battle record, so that writer and reader are tested against each other. Input that must be
 * refused is judged by the packer's result and messages alone. The last test packs nothing and
 * reads the game's own content through the engine's file lookup.
 */
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "model/battle/BattleFormats.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"

using testing::HasSubstr;

namespace {

// A failed pack is recorded but does not stop the test, and an unreadable file becomes empty
// bytes, so callers check the pointer before they use it.
battle::BattleInfo* packedBattle(const std::string& json) {
    test::PackResult result = test::pack({{"a/plotdata/4.json", json}});
    EXPECT_TRUE(result.ok) << result.messages;
    return battle::readBytes(engine::readFile(test::packedFolder() + "plotdata/4.json").value_or(""));
}

TEST(StoryBattle, IsPackedInTheByteFormAsWritten) {
    battle::BattleInfo* story = packedBattle(R"({"scene": 2, "map": 0, "grade": 0, "winner": 2,
        "forces": [{"id": 1, "name": "Us", "speed": 9, "level": 3, "units": [
            {"id": 1, "sid": 401, "level": 60, "max_hp": 5200, "hp": 5000, "position": 1, "type": 1}]},
                   {"id": 2, "name": "Them", "is_mob": true, "level": 4, "units": [
            {"id": 2, "sid": 718, "level": 60, "max_hp": 70000, "hp": 70000, "position": 3, "is_boss": true}]}],
        "actions": [{"type": 2, "actor": 2, "skill_id": 1718, "position": 1, "coactors": [],
                     "results": [{"type": 1, "actor": 1, "damage": 5000, "is_critical": true}]}]})");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->scene, 2u);
    EXPECT_EQ(story->winner, 2u);
    ASSERT_EQ(story->forces.size(), 2u);
    EXPECT_EQ(story->forces.at(1)->name, "Them");
    EXPECT_TRUE(story->forces.at(1)->is_mob);
    battle::BattleUnit* boss = story->getUnit(2);
    ASSERT_TRUE(boss);
    // 70000 is above 65535, so a 16-bit field anywhere on the way would change it.
    EXPECT_EQ(boss->max_hp, 70000u);
    EXPECT_TRUE(boss->is_boss);
    // The JSON gives no fight_factor, so the 1 is a default.
    EXPECT_FLOAT_EQ(boss->fight_factor, 1);
    ASSERT_EQ(story->actions.size(), 1u);
    // The action's type 2 must select this class; for another the cast gives null.
    auto* skill = dynamic_cast<battle::ActionSkill*>(story->actions.at(0));
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->skill_id, 1718u);
    EXPECT_EQ(skill->results.size(), 1u);
}

TEST(StoryBattle, AStoryThatIsNotJsonOrBreaksTheRecordIsRefused) {
    test::PackResult broken = test::pack({{"a/plotdata/4.json", "{\"scene\": "}});
    EXPECT_FALSE(broken.ok);
    EXPECT_THAT(broken.messages, HasSubstr("a/plotdata/4.json:1"));
    // This JSON is well formed, so only the value -1 can cause the refusal.
    test::PackResult tooBig = test::pack({{"a/plotdata/4.json", R"({"scene": -1})"}});
    EXPECT_FALSE(tooBig.ok);
    EXPECT_THAT(tooBig.messages, HasSubstr("does not fit the battle record"));
}

// The two chapters that lead on to another close with a story battle, which the champions lose.
TEST(StoryBattle, TheSampleChaptersHaveTheirs) {
    for (const char* file : {"plotdata/1.json", "plotdata/2.json"}) {
        battle::BattleInfo* story = battle::readBytes(engine::FileUtils::shared().getFileData(file).value_or(""));
        ASSERT_TRUE(story) << file;
        EXPECT_EQ(story->winner, 2u) << file;
        EXPECT_FALSE(story->actions.empty()) << file;
    }
}

}  // namespace
