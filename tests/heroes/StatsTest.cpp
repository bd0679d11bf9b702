// The expected figures were worked out from the formulas by a separate program.
#include "model/destiny/DestinyModel.h"
#include "model/formation/FormationModel.h"
#include "model/gear/Growth.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorModel.h"
#include "tests/support/Models.h"

using namespace test;
using namespace warrior;
using testing::ElementsAre;

namespace {

// Small hand-made tables take the place of the sample ones, so the expected figures do not move
// when the content is edited. Columns are separated by spaces, and a row may stop early.
struct HeroStats : testing::Test {
    HeroStats() {
        provideRows("warrior_grade_info", {"1 3 30 0.65"});
        provideRows("warrior_base_info",
                    {"1 Hero - 3 1 900 45.5 140 7.25 50 2.4 520 2 1", "2 Friend - 3 1 1 1 1 1 1 1 1"});
        provideRows("skill", {"1 Slash 3"});
        // Columns 3 to 7 name the heroes a fate needs and column 8 a piece of equipment. The third
        // fate asks for hero 3, who is never owned.
        provideRows("warrior_fate", {"1 1 Friends 1 2 0 0 0 0 15 0 10", "2 2 Sword 1 0 0 0 0 11 0 20 0",
                                     "3 1 Absent 1 2 3 0 0 0 50 50 50"});
        provideRows("dress", {"1 Coat 1 0.05 0.1 0.02 10 2 3 4"});
        provideRows("formation_unlock", {"1 1 1", "1 2 2"});
        provideRows("star_Info",
                    {"1 Front 1 1 1 1 1 120 0 0 0.03 0 0 0 0 0 0 0.6", "2 Front 1 1 1 2 1 0 0 800 0 0 0.04 0 0 0 0 3",
                     "3 Back 2 1 1 3 1 500 0 0 0.5 0 0 0 0 0 0 1"});
        // Fills columns 6 to 17 with zeros, among them the six that would name heroes, so no
        // destiny depends on one.
        const std::string noSlots = " 0 0 0 0 0 0 0 0 0 0 0 0 6 0 ";
        provideRows("destiny", {"1 Hp 0 70 2 3" + noSlots + "40", "2 Defence 0 70 2 3" + noSlots + "3",
                                "3 Attack 0 2 1 3" + noSlots + "11", "3 Attack 0 2 1 3" + noSlots + "22"});
        provideRows("equips",
                    {"11 1 3 Sword - 0 48 0 0 0 0 0 0 0 1.68 0 0 0 0 0 11", "12 2 3 Mail - 0 0 26 0 0 0 0 0 0 0.84",
                     "13 3 3 Ring - 340 0 0 0 0 0 0 0 0 10.8", "14 4 3 Book - 0 108 9 0 6 3 0 0 0 4.8 60 0 1.44"});
        provideRows("refine_treasure_grow", {"7 224"});
        provideRows("equip_skill_passivitys", {"14 Book 0 0 1 0 0 2 3"});
        provideRows("skill_passivity", {"1 Hp - 1 0 0 5", "2 Attack - 1 10", "3 Third - 1 0 90"});
        provideRows("alchemys", {"1 1 2 Red - 0 60 0 0 0 3 0 4", "2 2 2 Blue - 0 0 0 7 0 0 2 9"});
        provideRows("alchemy_grow", {"5 27.2"});
        provideRows("gundam_baseinfo", {"1 4 Titan 1 1 1 0 880 13.2 132 1.98 66 0.99"});
        provideRows("gundam_promote_need", {"4 3 1 1 1 1 0 0.01"});
    }

    // Gives hero 1 something from every source of bonuses. Equipment, pills and the gundam refer
    // to the position's id, 7, not to its slot, 1. Some entries must not count: the sword at the
    // empty position 8, the pill without a position and the star without one.
    static void giveEverything() {
        setPlayer(70);
        receive(R"('warriors':[{'wid':1,'lv':185,'uplv':4,'slv':6,'hpadd':300,'attadd':40,'defadd':20},{'wid':2}],
            'formations':[{'id':7,'wid':1,'pid':1,'pstatus':2},{'id':8,'pid':2}], 'gundamFormation':{'masters':{'3':2}},
            'dresses':[{'id':1}],
            'destinies':[{'destinyId':1,'level':12},{'destinyId':2,'level':8},{'destinyId':3,'level':1}],
            'equips':[{'id':1,'eid':11,'pid':7,'lv':190,'refining':3,'advance':2},{'id':2,'eid':12,'pid':7,'lv':100},
                      {'id':3,'eid':13,'pid':7,'lv':50,'refining':1},{'id':4,'eid':14,'pid':7,'lv':120,'refining':7,'advance':1},
                      {'id':5,'eid':11,'pid':8,'lv':200}],
            'alchemyPills':[{'id':1,'aid':1,'lv':5,'pid':7,'pos':1},{'id':2,'aid':2,'lv':5,'pid':7,'pos':2},{'id':3,'aid':1}],
            'gundams':[{'id':1,'gundamId':1,'lv':90,'refining':2,'pos':7,'refined':{'1':true,'2':false}}])");
        feedReply("Star_getStars", R"({'stars':[{'id':1,'sid':1,'lv':10,'pos':101},{'id':2,'sid':2,'lv':25,'pos':102},
                                                {'id':3,'sid':3,'pos':201},{'id':4,'sid':1}]})");
    }

    // The order is attack, defence, HP, speed and force, and the expected lists below follow it.
    static std::vector<unsigned> finals(WarriorCurInfo* hero) {
        std::vector<unsigned> values;
        for (auto type : {kPropTypeAttak, kPropTypeDefence, kPropTypeHp, kPropTypeSpeed, kPropTypeAll})
            values.push_back(hero->computeWarriorFinalProps(type));
        return values;
    }

    static WarriorModel* heroes() { return models()->getWarriorModel(); }
};

TEST_F(HeroStats, ABareHeroFollowsTheCurveAndThenAStraightLine) {
    // HP, attack and defence gain 2.5 percent for each promotion: at level 1 with two, 900 * 1.05
    // = 945, and 52.5 is cut to 52. From 180 on, HP gains about 543.5 a level: 32759 + 30 * 543.5
    // is about 49065, and ten promotions make that 61331.
    const struct {
        unsigned level, promotion, hp, attack, defence, potential, force;
    } cases[] = {
        {1, 0, 900, 140, 50, 0, 216},
        {1, 2, 945, 147, 52, 0, 238},
        {2, 0, 930, 144, 51, 5, 230},
        {60, 3, 4141, 656, 221, 535, 4621},
        {180, 0, 32759, 5216, 1730, 5782, 289823},
        {181, 0, 33302, 5303, 1759, 5881, 299546},
        {210, 10, 61331, 9768, 3238, 8742, 1016024},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        // The hero is parsed but never added to the model, so it stands for the bare formula
        // without any of the player's bonuses.
        auto* hero = heroes()->parseWarrior(
            json(fmt::format("{{'wid':1,'lv':{},'uplv':{}}}", expected.level, expected.promotion)));
        hero->computeWarriorProps();
        EXPECT_THAT(finals(hero), ElementsAre(expected.attack, expected.defence, expected.hp, 520, expected.force));
        EXPECT_EQ(heroes()->getWarriorPotentialByLevel(expected.level, hero->getBaseInfo()), expected.potential);
    }
}

// A script's -1 for a level is 2^32 - 1: it counts as the highest level, in a step count that stays small.
TEST_F(HeroStats, ALevelPastTheHighestCountsAsTheHighest) {
    const WarriorBaseInfo* base = heroes()->parseWarrior(json("{'wid':1,'lv':1}"))->getBaseInfo();
    const unsigned grade = base->getRealGrade(), highest = growth::highestLevel(), wild = 4294967295u;
    // The highest level must lie beyond the curve, or the comparisons would not reach the straight
    // part.
    ASSERT_GT(highest, growth::kCurveTop);
    EXPECT_EQ(WarriorModel::computeBasicAddProps(grade, 100, 2, wild, 0),
              WarriorModel::computeBasicAddProps(grade, 100, 2, highest, 0));
    EXPECT_EQ(heroes()->getWarriorPotentialByLevel(wild, base), heroes()->getWarriorPotentialByLevel(highest, base));
    // gain itself still grows past highest - 1 steps, so the level has to be limited before gain
    // is called, as the two functions above do.
    EXPECT_LT(growth::gain(highest - 1, 1, 1), growth::gain(wild, 1, 1));
}

TEST_F(HeroStats, EveryBonusCountsForTheOwnedHeroAndNoneForItsPreview) {
    giveEverything();
    WarriorCurInfo* hero = heroes()->getWarriorCurInfoByWID(1);
    EXPECT_THAT(finals(hero), ElementsAre(12225, 3092, 54971, 537, 1450075));
    // Position 8 is empty and hero 2 is only a gundam master, so the total is hero 1's force
    // alone.
    EXPECT_EQ(models()->getFormationModel()->getFormationTotalForce(), 1450075u);
    // A clone keeps its level, promotions and training but gets nothing from gear, fates or
    // formation. HP at level 185 is about 35476; four promotions make it 39024, and hpadd 300
    // gives 39324.
    EXPECT_THAT(finals(hero->clone()), ElementsAre(6254, 2081, 39324, 520, testing::_));
}

TEST_F(HeroStats, FatesNeedTheirOwnerFieldedAndGearStaysWithThePosition) {
    giveEverything();
    const auto active = [] {
        std::vector<bool> states;
        for (FateInfo* fate : ArrayOf<FateInfo>(heroes()->getWarriorBaseByWID(1)->getFateArray()))
            states.push_back(heroes()->checkFateActivated(fate));
        return states;
    };
    // Hero 1 is fielded, hero 2 counts as a master, and sword 11 lies at hero 1's position.
    EXPECT_THAT(active(), ElementsAre(true, true, false));
    // Hero 2 takes over position 7. Hero 1 is now nowhere, which ends even the sword's fate,
    // though the sword has not moved.
    feedReply("Formation_join", "{}", "{'id':7,'wid':2}");
    EXPECT_THAT(active(), ElementsAre(false, false, false));
    EXPECT_GT(heroes()->getWarriorCurInfoByWID(2)->computeWarriorFinalProps(kPropTypeAttak), 2465u);
    // As a master hero 1 counts as fielded again, so the fate with hero 2 returns. The sword's
    // does not, because position 7 and its gear now serve hero 2.
    feedReply("Formation_joinMaster", "{}", "{'pos':3,'wid':1}");
    EXPECT_THAT(active(), ElementsAre(true, false, false));
}

TEST_F(HeroStats, AHeroWhoDodgesEverythingHasAFinitePower) {
    const auto power = [](float dodge, float block) {
        return WarriorModel::computeWarriorForce(1000, 0, 100, 50, 500, dodge, block, 0, 0);
    };
    EXPECT_EQ(power(0, 0), 150u);
    // Full dodge would mean a division by zero. The result fits a divisor held at 0.001: 150 /
    // 0.001 = 150000. A dodge above 1 ends at the same limit.
    EXPECT_NEAR(power(1, 0), 150000, 1);
    EXPECT_EQ(power(1.5f, 0), power(1, 0));
    // Block has no such limit at 1.
    EXPECT_GT(power(0, 2), power(0, 1));
}

TEST_F(HeroStats, MissingRowsCountAsNothing) {
    // Leaves hero 1's grade without a growth row; the next line does the same to the first slot.
    provideRows("warrior_grade_info", {"2 3 30 0.65"});
    provideRows("formation_unlock", {"1 2 2"});
    LoggedErrors errors;
    giveEverything();
    auto* bare = heroes()->parseWarrior(json("{'wid':1,'lv':60}"));
    bare->computeWarriorProps();
    // Level 60 gives the same figures as the base row.
    EXPECT_THAT(finals(bare), ElementsAre(140, 50, 900, 520, testing::_)) << "a grade without growth grows not";
    EXPECT_TRUE(errors.mention("hero grade 1 has no growth row"));
    EXPECT_EQ(heroes()->getWarriorUpExp(100000, 1), 0u) << "levels past the table";
    EXPECT_EQ(heroes()->getWarriorAddExp(1, 99), 0u) << "a grade past the table";

    // The slot of the hero has no unlock row: its stars add nothing.
    WarriorCurInfo* hero = heroes()->getWarriorCurInfoByWID(1);
    const std::vector<unsigned> withStars = finals(hero);
    feedReply("Star_getStars", "{'stars':[]}");
    EXPECT_EQ(finals(hero), withStars);
}

TEST(Skills, RatiosByGradeAndKind) {
    // Skills 1 to 4 have the grade of their id. Skill 5 differs from 4 only in columns 6 and 15,
    // which is enough to change both its attack ratio and its skeleton.
    provideRows("skill", {"1 a 1", "2 b 2", "3 c 3", "4 d 4 0 0 - 0 0 0 - 1 0 0 2 0 1 - 0 9 0.5",
                          "5 e 4 0 0 - 301 0 0 - 1 0 0 2 0 0 - 0 9 0.5"});
    SkillModel* skills = models()->getSkillModel();
    const float atFirstLevel[] = {0.168f, 0.236f, 0.312f, 0.4f}, atLastLevel[] = {0.33414f, 0.45065f, 0.5523f, 0.76f};
    for (unsigned id = 1; id <= 4; ++id) {
        EXPECT_NEAR(skills->getForceRatio(id, 1), atFirstLevel[id - 1], 1e-6);
        EXPECT_NEAR(skills->getForceRatio(id, 10), atLastLevel[id - 1], 1e-6);
    }
    EXPECT_EQ(skills->getSkill(4)->getAttackRatio(1), 2);
    EXPECT_EQ(skills->getSkill(5)->getAttackRatio(1), 3);
    EXPECT_EQ(skills->getSkill(4)->getSkeletonName(), "SKILL_9");
    EXPECT_EQ(skills->getSkill(5)->getSkeletonName(), "SKILL_0");
}

TEST(Skills, LevelsByExperienceAndByTheWeakestFieldedMember) {
    provideRows("skill", {"1 a 1", "2 b 3 0 0 - 301 302"});
    provideRows("skill_lv_exp", {"1 2 10", "1 3 30", "1 4 60"});
    SkillModel* skills = models()->getSkillModel();
    // A threshold counts as reached when met exactly: 29 is still level 2, 30 is level 3. Reaching
    // the last row, at 60, gives the top level 10 and not the 4 written there.
    for (auto [exp, level] : {std::pair(0, 1u), {29, 2}, {30, 3}, {60, 10}})
        EXPECT_EQ(skills->getSkillLevelByExp(1, exp), level);
    // Nothing is listed for 9, so the level is 0 and not 1.
    EXPECT_EQ(skills->getSkillLevelByExp(9, 30), 0u);

    receive("'warriors':[{'wid':301,'uplv':4},{'wid':302,'uplv':2}],'formations':[{'id':1,'wid':301,'pid':1}]");
    // Skill 2 needs both 301 and 302. Owning 302 is not enough; it must be fielded.
    EXPECT_EQ(skills->getSpecialSkillLv(skills->getSkill(2)), -1);
    receive("'gundamFormation':{'masters':{'1':302}}");
    // A master counts as fielded, and the lower promotion decides: the smaller of 4 and 2.
    EXPECT_EQ(skills->getSpecialSkillLv(skills->getSkill(2)), 2);
    // A skill that names no heroes has no special level.
    EXPECT_EQ(skills->getSpecialSkillLv(skills->getSkill(1)), -1);
}

}  // namespace
