/*
 * Feeds JSON data and table rows to the client's equipment and pill models and checks the
 * resulting order, worn pieces, events and figures. receive() hands over data alone, while
 * feedReply() also names the request and may add its arguments, which matter where the reply does
 * not say what was used up. provideRows() supplies small tables so that costs and growth can be
 * followed by hand. Rows have to be in place before the figures that depend on them are asked for.
 */
#include "model/alchemy/AlchemyModel.h"
#include "model/equip/EquipModel.h"
#include "model/gear/Growth.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "tests/support/Models.h"

using namespace equip;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In the sample tables an id is written type, 0, grade, number; 10390 is a growth carrier.
EquipModel* equips() { return models()->getEquipModel(); }
std::vector<unsigned> order() { return idsOf<EquipCurInfo>(equips()->getEquipList()); }

// The piece is not entered in the owned list here; it serves the calculations that need a kind and
// a level.
EquipCurInfo* piece(unsigned kind, unsigned level = 1) {
    EquipCurInfo* made = EquipCurInfo::create(kind);
    made->setLevel(level);
    return made;
}

unsigned wornWeapon(unsigned position) {
    EquipCurInfo* worn = equips()->getEquipedEquipByIdAndType(position, kEquipTypeWeapon);
    return worn ? worn->getId() : 0;
}

TEST(Equipment, IsOrderedByGradeLevelTypeAndName) {
    receive(R"('equips':[{'id':1,'eid':10301},{'id':2,'eid':10302},{'id':3,'eid':20301},{'id':4,'eid':10301},
               {'id':5,'eid':10401},{'id':6,'eid':20301,'lv':2},{'id':7,'eid':10302},{'id':8,'eid':10101,'lv':9},{'id':9,'eid':5,'pid':1}])");
    // Grade 4 leads, then grade 3 with the level 2 piece first, weapons before armour, and grade 1
    // comes last in spite of its level 9. Pieces alike in all of this stand with the higher id
    // first: 4 before 1, 7 before 2. Piece 9 is of a kind without a record and is left out.
    EXPECT_THAT(order(), ElementsAre(5, 6, 4, 1, 7, 2, 3, 8));
    receive("'equip':{'id':2,'lv':3}");
    // Turning an owned piece into an unknown kind takes it off the list. Piece 2, now level 3,
    // moves ahead of piece 6 with level 2.
    receive("'equip':{'id':1,'eid':5}");
    EXPECT_THAT(order(), ElementsAre(5, 2, 6, 4, 7, 3, 8));
    equips()->reset();
    EXPECT_THAT(order(), IsEmpty());
}

TEST(Equipment, ASwapKeepsBothPiecesWornInEitherOrder) {
    receive("'equips':[{'id':1,'eid':10101,'pid':11},{'id':2,'eid':10201,'pid':12},{'id':3,'eid':10301}]");
    // Piece 1 arrives at position 12 while piece 2 is still there. When piece 2 then leaves, it
    // must not clear the place that piece 1 has just taken.
    receive("'equips':[{'id':1,'pid':12},{'id':2,'pid':11}]");
    EXPECT_EQ(std::pair(wornWeapon(11), wornWeapon(12)), std::pair(2u, 1u));
    // The same overlap with a removal: piece 3 takes position 11 before piece 2 is taken off, and
    // the late pid 0 must not undress piece 3.
    receive("'equips':[{'id':3,'pid':11},{'id':2,'pid':0}]");
    EXPECT_EQ(wornWeapon(11), 3u);
    // The reply is empty, so the model has to learn from the request's arguments which piece was
    // sold.
    feedReply("Equip_sell", "{}", "{'id':3}");
    EXPECT_EQ(wornWeapon(11), 0u);
    equips()->reset();
    EXPECT_EQ(wornWeapon(12), 0u);
}

TEST(Equipment, AnEnhancementIsAppliedAtOnceAndShownAfterItsEffect) {
    receive("'equips':[{'id':1,'eid':10101,'pid':11}],'items':[{'itemId':5005,'num':9}]");
    auto* events = engine::construct<Events>();
    events->listen(equips()->getEquipCurInfoByID(1), {"update equipInfo"});
    events->listen(equips(), {"update equipList", "update equipedList"});
    // coin is a new total, but item_change is a difference: 9 of item 5005 less 2 leaves 7.
    feedReply("Equip_strengthen",
              "{'user':{'coin':70},'equip':{'id':1,'lv':2,'pid':11},'item_change':{'itemId':5005,'num':-2}}",
              "{'id':1}", false);
    EXPECT_EQ(equips()->getEquipCurInfoByID(1)->getLevel(), 2u);
    EXPECT_TRUE(player()->getCoins() == 70 && models()->getItemModel()->getItemNum(5005) == 7);
    // The level is already 2, yet no listener has been told; the notice comes once the time below
    // has passed. The two list events are listened for as well and must stay out.
    EXPECT_THAT(events->take(), IsEmpty());
    passTime(0.6);
    EXPECT_THAT(events->take(), ElementsAre("update equipInfo"));
}

TEST(Equipment, RepliesRemoveWhatWasUsedUp) {
    receive(
        "'equips':[{'id':1,'eid':10390},{'id':2,'eid':10301},{'id':3,'eid':10101},{'id':4,'eid':10101},{'id':5,'eid':"
        "10101}]");
    auto* events = engine::construct<Events>();
    events->listen(equips(), {"update equipList"});
    events->listen(globalEvents(), {"show drops", "smriti equip"});
    // Id 99 is not owned and is passed over. The two pieces that go cause one list event between
    // them, and it comes before the drops are shown.
    feedReply("Equip_decompose", "{}", "{'ids':[99,3,4]}");
    EXPECT_THAT(events->take(), ElementsAre("update equipList", "show drops"));
    // Here the reply names the piece that was consumed, unlike decompose, where the ids stand in
    // the request.
    feedReply("Equip_advance", "{'consumeEquipIds':[5]}");
    // Both pieces are in the reply, but piece 1 is a growth carrier and is used up by passing its
    // growth on; piece 2 stays with level 40.
    feedReply("Equip_inherit", "{'equips':[{'id':1},{'id':2,'lv':40}]}");
    EXPECT_THAT(order(), ElementsAre(2));
    EXPECT_EQ(events->take().back(), "smriti equip");
}

// The figures were worked out from the formulas by a separate program.
TEST(Equipment, StatsGrowExceptThoseOfATreasureWhichFollowItsRefining) {
    provideRows("equips",
                {"11 1 3 Sword - 0 48 0 5 0 0 0 0 0 1.68", "14 4 3 Book - 0 108 0 0 6 0 0 0 0 4.8 60 0 1.44"});
    provideRows("refine_treasure_grow", {"7 224"});
    // For the weapon only attack grows: speed stays 5 and a stat of 0 stays 0. The treasure's
    // attack remains 108 at level 120 when its refining is 0; at refining 7 it gains 268.8, which
    // is 1.2 times the 224 of the table row.
    const struct {
        unsigned kind;
        EquipPropType prop;
        unsigned level, refining, advance;
        float value;
    } cases[] = {
        {11, kEquipPropAttack, 1, 0, 0, 48},
        {11, kEquipPropAttack, 190, 3, 2, 2465.63477f},
        {11, kEquipPropSpeed, 190, 3, 2, 5},
        {11, kEquipPropForce, 190, 3, 2, 0},
        {14, kEquipPropAttack, 120, 7, 1, 376.800018f},
        {14, kEquipPropAttack, 120, 0, 1, 108},
        {14, kEquipPropForce, 120, 7, 1, 710.743103f},
        {14, kEquipPropDodge, 120, 7, 1, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equips()->computeEquipInfo(piece(c.kind), c.prop, c.level, c.refining, c.advance), c.value);
    // The flag asks for the stat one level on: level 9 with true equals level 10 with false.
    EXPECT_EQ(equips()->computeEquipInfo(piece(11, 9), kEquipPropAttack, true),
              equips()->computeEquipInfo(piece(11, 10), kEquipPropAttack, false));
    // A piece without a kind has no record to read from and yields 0.
    EXPECT_EQ(equips()->computeEquipInfo(EquipCurInfo::create(), kEquipPropAttack, false), 0);
}

// The enhance panel shows the stat that an enhancement raises, cut to a whole number: each level must move it.
TEST(Equipment, EverySamplePieceShowsMoreAtEachLevel) {
    const std::map<EquipType, EquipPropType> shown = {{kEquipTypeWeapon, kEquipPropAttack},
                                                      {kEquipTypeArmor, kEquipPropDefence},
                                                      {kEquipTypeOrnament, kEquipPropHp},
                                                      {kEquipTypeTreasure, kEquipPropForce}};
    for (EquipBaseInfo* base : readRecords<EquipBaseInfo>("data/equips")) {
        // at() throws for a type that the map lacks, so a new equipment type needs an entry above.
        const EquipPropType prop = shown.at(base->getEquipType());
        EquipCurInfo* made = piece(base->getEquipId());
        // Stops one short of the highest level because the body also asks for level + 1.
        for (unsigned level = 1; level < growth::highestLevel(); ++level) {
            // The cut to int is the point of the check: a rise from 10.2 to 10.9 is growth, but
            // the panel would show 10 twice.
            const int now = int(equips()->computeEquipInfo(made, prop, level, 0, 0));
            const int next = int(equips()->computeEquipInfo(made, prop, level + 1, 0, 0));
            ASSERT_GT(next, now) << base->getEquipName() << " from level " << level;
        }
    }
}

TEST(Equipment, CostsAndCapsAtTheirBoundaries) {
    provideRows("equip_enhance_cost", {"60 1 0 2 0 3 0 4 0 5 0"});
    provideRows("book_enhance_cost", {"60 12 0 13 0 14 0 15 0"});
    for (unsigned grade = 0; grade <= 5; ++grade) {
        // The hundreds digit of the id is the grade, so grade 3 gives 10301. A piece at 59 pays by
        // the row for 60, the level it is about to reach, and grade 0 costs nothing.
        EXPECT_EQ(equips()->getEquipEnhanceCost(piece(10001 + 100 * grade, 59)), grade);
        // The treasure row starts at grade 2, with 12, so the two lower grades cost 0.
        EXPECT_EQ(equips()->getEquipTreasureEnhanceCost(piece(40001 + 100 * grade, 59)), grade < 2 ? 0 : 10 + grade);
    }
    // There is no row for level 61, and a missing row reads as cost 0.
    EXPECT_EQ(equips()->getEquipEnhanceCost(piece(10301, 60)), 0u);
    setPlayer(20, 1);
    EXPECT_TRUE(piece(10301, 59)->isCanEnhance() && !piece(10301, 60)->isCanEnhance() &&
                !piece(10301)->isCanAutoEnhance());
    // Only the second value differs from the call before, and it alone opens the automatic
    // enhancement.
    setPlayer(20, 2);
    EXPECT_TRUE(piece(10301)->isCanAutoEnhance() && piece(10301)->isCanAdvance());
    EXPECT_FALSE(piece(10101)->isCanRefine() || piece(10101)->isCanAdvance());
}

TEST(Equipment, RefineLevelsFollowTotalExperience) {
    provideRows("refine_exp", {"1 100", "2 300", "9 600", "10 1000"});
    provideRows("refine_item", {"1 7011 10", "2 7021 900"});
    // inside is the experience gathered since the last level: 250 is past the 100 of level 1 by
    // 150. At the top level it counts from the row before and stops there, 1000 - 600 = 400, so
    // 5000 gives 400 too.
    const struct {
        unsigned exp, level, inside;
    } cases[] = {{0, 0, 0}, {99, 0, 99}, {250, 1, 150}, {300, 2, 0}, {999, 9, 399}, {1000, 10, 400}, {5000, 10, 400}};
    for (const auto& c : cases) {
        EXPECT_EQ(equips()->getRefineLevelByExpGrade(c.exp, 2), c.level) << c.exp;
        EXPECT_EQ(equips()->getEquipRefineCurExp(c.exp, 2), c.inside) << c.exp;
        EXPECT_EQ(equips()->isRefineMaxLevel(kEquipTypeWeapon, c.exp, 2), c.level == 10) << c.exp;
    }
    // The step from level 1 to 2 takes 300 - 100 = 200. Level 10 has no next step, so the last one
    // is given again, 1000 - 600 = 400.
    EXPECT_EQ(equips()->getEquipRefineExpByLevelGrade(1, 2), 200u);
    EXPECT_EQ(equips()->getEquipRefineExpByLevelGrade(10, 2), 400u);
    receive("'items':[{'itemId':7011,'num':9},{'itemId':7021,'num':9}]");
    // Nine of item 7011 give 9 x 10 = 90, short of the 100 for level 1. Item 7021 is worth 900
    // each but does not count for this type of piece. Ten of item 7011 reach the 100 exactly.
    EXPECT_FALSE(equips()->getEquipRefineIsCanUpLevel(piece(10201)));
    receive("'item':{'itemId':7011,'num':10}");
    EXPECT_TRUE(equips()->getEquipRefineIsCanUpLevel(piece(10201)));
    EXPECT_FALSE(equips()->getEquipRefineIsCanUpLevel(piece(10101)));
}

TEST(Equipment, GrowthPassesOnByTheSourcesRow) {
    // A row has three groups of four, for sources of grade 3, 4 and 5: the source's level, then
    // the result for a target of grade 3, 4 and 5. A grade 4 source at level 30 reads the group 30
    // 4 5 6, and a grade 5 target gets 6.
    provideRows("equip_smriti", {"20 1 2 3 30 4 5 6 40 7 8 9", "30 11 12 13 40 14 15 16 50 17 18 19"});
    EXPECT_EQ(equips()->getSmritiLv(piece(10401, 30), piece(10501)), 6u);
    EXPECT_EQ(equips()->getSmritiLv(piece(10301, 30), piece(10401)), 12u);
    // Level 77 lies past the last row, so the group with 50 applies and its first result, for
    // grade 3, is 17.
    EXPECT_EQ(equips()->getSmritiLv(piece(10501, 77), piece(10301)), 17u);
    // Targets below grade 3 have no column, which gives 0.
    EXPECT_EQ(equips()->getSmritiLv(piece(10301, 20), piece(10201)), 0u);
    receive(R"('equips':[{'id':1,'eid':10301,'lv':11},{'id':2,'eid':10301,'lv':10},{'id':3,'eid':10201,'lv':11},
               {'id':4,'eid':10301,'lv':11,'pid':1},{'id':5,'eid':20301,'lv':11},{'id':6,'eid':10301,'lv':11}])");
    const ArrayOf<EquipCurInfo> sources;
    equips()->getEquipListByTypeSmriti(kEquipTypeWeapon, 6, sources);
    // One piece fails each condition: 2 is still at level 10, 3 has too low a grade, 4 is worn, 5
    // is of another type, and 6 is the piece that the call leaves out.
    EXPECT_THAT(idsOf(sources), ElementsAre(1));
}

TEST(Pills, SwapSlotsAndGrowOnlyTheirFirstThreeStats) {
    using namespace alchemy;
    provideRows("alchemys", {"1 1 2 Red - 50 100 0 0 0 3 0 2", "2 2 2 Blue - 0 0 0 7 0 0 0 9"});
    provideRows("alchemy_grow", {"1 3", "2 6"});
    provideRows("alchemy_enhance_cost", {"2 1 2 3 4"});
    AlchemyModel* pills = models()->getAlchemyModel();
    receive(
        "'alchemyPills':[{'id':1,'aid':1,'pid':11,'pos':1},{'id':2,'aid':2,'pid':11,'pos':4},{'id':3,'aid':9,'pid':11,'"
        "pos':2}]");
    // Both pills move onto each other's slot in one reply. Pill 3 has no table row and is not
    // counted among the worn ones.
    receive("'alchemyPills':[{'id':1,'pos':4},{'id':2,'pos':1}]");
    EXPECT_EQ(pills->getEquipedsById(11)->count(), 2u);
    const auto stats = [&](unsigned slot) {
        // The model fills up to two stats. kAlchemyPropTotal with 0 goes in as a mark for a place
        // that was not filled, as with the second stat of slot 1.
        std::tuple<AlchemyPropType, unsigned, AlchemyPropType, unsigned> result{kAlchemyPropTotal, 0, kAlchemyPropTotal,
                                                                                0};
        // Unpacks the tuple into references, so the call writes its four out parameters straight
        // into result.
        std::apply([&](auto&... out) { pills->getAlchemyProp(pills->getEquipedAlchemyByIdAndType(11, slot), out...); },
                   result);
        return result;
    };
    EXPECT_EQ(stats(4), std::tuple(kAlchemyPropAttack, 102, kAlchemyPropHp, 52));
    EXPECT_EQ(stats(1), std::tuple(kAlchemyPropSpeed, 7, kAlchemyPropTotal, 0));
    AlchemyPropType prop = kAlchemyPropTotal;
    unsigned next = 0;
    // Pill 2 has only speed, which does not grow, so its call must leave the values written for
    // pill 1 as they are.
    for (unsigned id : {1, 2}) pills->getAlchemyNextLevelProp(pills->getAlchemyCurInfoByID(id), prop, next);
    EXPECT_EQ(std::pair(prop, next), std::pair(kAlchemyPropAttack, 104u));

    EXPECT_EQ(pills->getAlchemyEnhanceCost(pills->getAlchemyCurInfoByID(1)), 2u);
    feedReply("Alchemy_strengthen", "{'alchemyPill':{'id':2,'lv':2},'chiNum':40,'alchemy':{'lastId':2,'stage':3}}");
    // The reply set the chi to 40 as a total; a drop is added to it and makes 45.
    pills->parseDropChiNum(json("5"));
    // Pill 2 has reached level 2 and now stands before pill 1.
    EXPECT_THAT(idsOf<AlchemyCurInfo>(pills->getAlchemyList()), ElementsAre(2, 1));
    EXPECT_EQ(pills->getAlchemyChiNum()->getChiNum(), 45u);
    EXPECT_TRUE(pills->getAlchemyMakeState()->getStage() == 3 && pills->getAlchemyMakeState()->getLastStage() == 1);
}

}  // namespace
