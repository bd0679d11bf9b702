/*
 * Checks how the battle model turns a record into objects and back. A hand-written byte string
 * goes through parseInfo, and the tests look at the units, actions and results it yields, then cut
 * it short, write it out again and read it as a story battle. Others convert a JSON record, load
 * skill presentations and build a dialogue line. The fixture provides the buff table before it
 * fetches the model, as the expected buff ids rest on it.
 */
#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "tests/support/Support.h"

using namespace battle;
using testing::ElementsAre;

namespace {

// clang-format off
const std::vector<unsigned char> kBytes = {
    0, 0, 0, 0,  0x65, 0, 0, 0,  3, 1,                                // scene 0, map 101, three stars, won
    1,  2, 3, 'O', 'r', 'c',  9, 0, 0, 0,  0, 0, 0, 0,  1,  0x2C, 1,  // one force: monsters of level 300
    1,  5, 0xE9, 3, 0, 0, 7, 0,  0, 0, 1, 0,  0x10, 0x27, 0, 0,       // unit 5: hero 1001, 10000 of 65536 HP
        4, 0xAB,  0x98, 0x3A, 0, 0,  1,  77, 0, 0, 0,  0,  1,         // factor 1.5, boss, dress 77, hidden
    4, 0,                                                             // four actions
    1, 5,  3,  1, 5, 10, 0, 0, 0, 5,  6, 5,  1, 7, 20, 0, 0, 0, 2,    // attack: damage 5, hide 5, damage 7
    2, 5, 0xFF, 0xFF, 0, 0, 0xC6, 3, 5, 7, 5,                         // an unknown skill with coactors
           2,  4, 7, 30, 0, 0, 0, 1,  2, 5, 99, 0, 0, 0,              //   heal 7, an unknown buff on 5
    3, 7, 1, 0, 0, 0,  1,  7, 7, 12, 0, 0, 0,                         // buff 1 takes effect: dialogue 12
    9,  1,  42,                                                       // kinds of a later version
};
// clang-format on

std::string record() { return {kBytes.begin(), kBytes.end()}; }

// Spells the results in their stored order as type@actor, so that one string compare checks kinds,
// targets and order.
std::string describe(const Action* action) {
    std::string text;
    for (Result* result : action->results) text += fmt::format("{}@{} ", result->type, result->actor);
    return text;
}

class Record : public testing::Test {
protected:
    void SetUp() override {
        // Buff 1 has a row here and buff 99 has none, which is why the record's two buffs are
        // expected as 1 and 0.
        test::provideTable("data/buff", "id\tduration\n1\t500\n");
        model = models()->getBattleModel();
    }

    BattleModel* model = nullptr;
};

}  // namespace

TEST_F(Record, ReadsTheByteForm) {
    model->parseInfo(record());
    BattleInfo* battle = model->getBattleInfo();
    ASSERT_TRUE(battle);
    EXPECT_EQ(std::tie(battle->scene, battle->map, battle->grade, battle->winner), std::tuple(1u, 101u, 3, 1u));

    BattleUnit* unit = battle->getUnit(5);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->force, battle->getForce(kForceOpponent));
    EXPECT_EQ(std::tie(unit->force->name, unit->force->is_mob, unit->force->level), std::tuple("Orc", true, 300));
    EXPECT_EQ(
        std::tie(unit->sid, unit->max_hp, unit->hp, unit->position, unit->fight_factor, unit->is_boss, unit->is_show),
        std::tuple(1001u, 65536u, 10000u, 4, 1.5f, true, false));
    // 77 is the unit's dress, while its id is 5 and its sid 1001: a dress counts as being in the
    // battle too.
    EXPECT_TRUE(battle->isUnitInBattle(77));

    ASSERT_EQ(battle->actions.size(), 4u);
    // The bytes list damage 5, hide 5, damage 7; reading moves the hide ahead of the damage to the
    // same unit.
    EXPECT_EQ(describe(battle->actions.at(0)), "6@5 1@5 1@7 ");
    auto* hit = dynamic_cast<ResultDamage*>(battle->actions.at(0)->results.at(1));
    EXPECT_EQ(std::tie(hit->damage, hit->is_critical, hit->is_dodge, hit->is_block),
              std::tuple(10u, true, false, true));
    auto* skill = dynamic_cast<ActionSkill*>(battle->actions.at(1));
    // Skill 65535 is unknown and reads as 0; the position byte 0xC6 loses its high bits and gives
    // 6.
    EXPECT_EQ(std::tie(skill->skill_id, skill->position), std::tuple(0u, 6));
    // The bytes list 5, 7, 5 and the actor is 5: the leading 5 goes, the later one stays.
    EXPECT_THAT(skill->coactors, ElementsAre(7u, 5u));
    EXPECT_THAT(battle->buffIds, ElementsAre(0u, 1u));
    EXPECT_EQ(describe(battle->actions.at(3)), "42@0 ");
}

TEST_F(Record, EveryTruncationIsRefused) {
    for (std::size_t size = 0; size < kBytes.size(); ++size) {
        // A whole record is read first, so the null below also shows that a refused record does
        // not leave the earlier battle in place.
        model->parseInfo(record());
        model->parseInfo(record().substr(0, size));
        EXPECT_EQ(model->getBattleInfo(), nullptr) << size;
    }
}

TEST_F(Record, WritingKeepsTheOrderOfResults) {
    std::string written;
    model->parseInfo(record());
    model->serilization(written);
    // The first action starts at byte 58 and its hide lies at 68 and 69, after the first damage,
    // so this range covers the order as written, not the order as read.
    EXPECT_EQ(written.substr(4, 72),
              record().substr(4, 72));  // all between the scene and the skill, which the check mends
    model->parseInfo(written);
    EXPECT_EQ(describe(model->getBattleInfo()->actions.at(0)), "6@5 1@5 1@7 ");
}

TEST_F(Record, ConvertsTheJsonForm) {
    auto json = JsonDocument::parse(R"({"scene":2,"winner":2,
        "forces":[{"id":1,"name":"unread","units":[{"id":1,"hp":5,"fight_factor":1500,"dress_id":3}]}],
        "actions":[{"type":2,"actor":1,"position":70,"coactors":[1,2],"results":[
            {"type":1,"actor":5,"damage":8,"is_dodge":true},{"type":4,"actor":7,"heal":2},{"type":6,"actor":5}]}]})");
    std::string bytes;
    model->serilization(json, bytes);
    EXPECT_EQ(model->getBattleInfo(), nullptr);

    model->parseInfo(bytes);
    BattleInfo* battle = model->getBattleInfo();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->getForce(kForcePlayer)->name, "");
    BattleUnit* unit = battle->getUnit(1);
    // The factor is in thousandths here, 1500 for 1.5, where the byte form holds 15000; is_show
    // and type are absent and become true and 1.
    EXPECT_EQ(std::tie(unit->fight_factor, unit->is_show, unit->type), std::tuple(1.5f, true, 1));
    auto* skill = dynamic_cast<ActionSkill*>(battle->actions.front());
    EXPECT_EQ(skill->position, 6);
    EXPECT_THAT(skill->coactors, ElementsAre(2u));
    EXPECT_EQ(describe(skill), "6@5 1@5 4@7 ");
}

TEST_F(Record, AStoryBattleNamesItsSidesByKey) {
    test::provideTable("data/local", "key\ttext\nOrc\tThe Ash Horde\n");
    // Turned off first, so that the last check proves that reading a story record turns it on
    // again.
    model->setIsShowStart(false);
    model->parsePlotInfo(record());
    EXPECT_EQ(model->getBattleInfo()->forces.front()->name, "The Ash Horde");
    EXPECT_EQ(model->getBattleType(), kBattlePlot);
    EXPECT_TRUE(model->getIsShowStart());
}

TEST_F(Record, PresentationsLoadOnceAndConvertTheirDelays) {
    test::provideFile("a.json", R"({"sid":9,"skill_delay":300,"action_delay":0.3,
        "dmg_delay":[{"percent":25,"delay":100},{"percent":75,"delay":150}]})");
    test::provideFile("b.json", "{}");
    model->parseSkill(0, "a.json");
    // Skill 0 is already loaded, so this empty object must not replace its delays.
    model->parseSkill(0, "b.json");
    Skill* skill = model->getSkill(0);
    ASSERT_TRUE(skill);
    // 300 is taken as milliseconds and 0.3 as seconds, so both fields come to 0.3 s.
    EXPECT_FLOAT_EQ(skill->skill_delay, 0.3f);
    EXPECT_FLOAT_EQ(skill->action_delay, 0.3f);
    EXPECT_FLOAT_EQ(skill->dmg_delay.front()->percent, 0.25f);
    EXPECT_FLOAT_EQ(skill->getTotalDmgDelay(), 0.25f);
    EXPECT_EQ(model->getSkill(65535), nullptr);
}

TEST(DialogLine, BreaksItsTextAndIsSaidOnTheLeftUnlessToldOtherwise) {
    // The raw string holds a backslash and an n, two characters that have to come out as one line
    // break.
    auto line = [](const char* side) {
        return engine::construct<BattleDialogInfo>(TableRow({"1", side, "101", R"(Hold\nthe gate)"}), "v.mp3");
    };
    EXPECT_EQ(line("")->getDirection(), 1);
    EXPECT_EQ(line("2")->getDirection(), 2);
    EXPECT_EQ(line("2")->getContent(), "Hold\nthe gate");
    EXPECT_EQ(line("2")->getSound(), "v.mp3");
}
