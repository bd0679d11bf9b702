/*
 * Feeds server replies with awards into the models and checks what the player then owns and what
 * the game lists as received. Each fed reply returns a number under which the drop model keeps
 * that reply's awards; takeContents uses it to fetch them once as texts. Storing an award and
 * listing it are checked apart, because the list merges awards and may show one that changes
 * nothing. The last test builds awards from the tables without a reply.
 */
#include "model/drop/AwardModels.h"
#include "model/drop/DropModel.h"
#include "tests/network/Watchers.h"
#include "utils/Lang.h"

namespace {

using namespace drop;

DropModel* model() { return models()->getDropModel(); }

// The language file is set first because the descriptions are made of localised texts. Fetching
// the list also removes it from the model, so a test can take it only once.
Texts takeContents(unsigned uuid) {
    Lang::setLangFile("data/local");
    Texts texts;
    for (Drop* award : ArrayOf<Drop>(model()->getDropArray(uuid))) texts.push_back(DropModel::dropContent(award));
    return texts;
}

TEST(Awards, GrantsEachKindExactlyOnce) {
    // Starts from a player with no VIP level, fragments or souls, as each kind below has to begin
    // at 0.
    test::feedReply("System_init", "{'user':{'lv':60,'vip':0},'gundamPieces':[],'souls':[]}");
    WarriorModel* heroes = models()->getWarriorModel();
    GundamModel* gundams = models()->getGundamModel();
    // Counts the pieces in the first stack, or 0 when there is none, since a new fragment has no
    // stack before its award.
    auto fragments = [&] {
        ArrayOf<gundam::GundamFragInfo> stacks;
        gundams->sortedGundamFrags(stacks);
        return stacks.empty() ? 0 : stacks.front()->getNum();
    };
    // Each entry pairs an award worth exactly one with a way to count what is owned. Kinds that
    // are looked up by id give 1 when the lookup finds something.
    const std::pair<const char*, std::function<unsigned()>> kinds[] = {
        {"'type':1,'item':{'itemId':2001,'num':1}", [] { return models()->getItemModel()->getItemNum(2001); }},
        {"'type':2,'item':{'itemId':4001,'num':1}", [] { return models()->getItemModel()->getItemNum(4001); }},
        {"'type':3,'equip':{'id':1,'eid':10001}", [] { return models()->getEquipModel()->getEquipList()->count(); }},
        {"'type':4,'soul':{'wid':301,'num':1}",
         [&] { return heroes->getSoulInfoByWID(301) ? heroes->getSoulInfoByWID(301)->getNum() : 0; }},
        {"'type':5,'warrior':{'wid':302}", [&] { return heroes->getWarriorVec()->count(); }},
        {"'type':6,'coin':1", [] { return player()->getCoins(); }},
        {"'type':7,'point':1", [] { return player()->getPoints(); }},
        {"'type':9,'vip':1", [] { return player()->getVipLevel(); }},
        {"'type':12,'power':1", [] { return player()->getPower(); }},
        {"'type':15,'dress':{'id':501}", [] { return models()->getAvatarModel()->getAvatarInfoById(501) != nullptr; }},
        {"'type':20,'pill':{'id':1,'aid':711}", [] { return models()->getAlchemyModel()->getAlchemyList()->count(); }},
        {"'type':21,'chi':1", [] { return models()->getAlchemyModel()->getAlchemyChiNum()->getChiNum(); }},
        {"'type':26,'gundam':{'id':1,'gundamId':601}", [&] { return gundams->getGundamByGundamId(1) != nullptr; }},
        {"'type':27,'gundamPiece':{'gundamId':601,'num':1}", fragments},
        {"'type':31,'star':{'id':1,'sid':811}", [] { return models()->getStarsModel()->getStarBags()->count(); }},
    };
    for (const auto& [award, owned] : kinds) {
        SCOPED_TRACE(award);
        EXPECT_EQ(owned(), 0u);
        // Doubled braces stand for single ones in the format, so the coin award becomes
        // {'drop':{'type':6,'coin':1}}.
        unsigned uuid = test::feedReply("A_b", fmt::format("{{'drop':{{{}}}}}", award));
        // An award that was stored twice, once by the reply and once by the list, would show up
        // here as 2.
        EXPECT_EQ(owned(), 1u);
        EXPECT_THAT(takeContents(uuid), testing::ElementsAre(testing::EndsWith("1")));
    }
}

TEST(Awards, ListSoulsAndFragmentsWithTheirCounts) {
    test::feedReply("System_init", "{'user':{'lv':60,'vip':0},'gundamPieces':[],'souls':[]}");
    unsigned uuid = test::feedReply(
        "A_b", "{'drops':[{'type':4,'soul':{'wid':301,'num':5}},{'type':27,'gundamPiece':{'gundamId':601,'num':3}}]}");
    EXPECT_THAT(takeContents(uuid), testing::ElementsAre(testing::EndsWith("x5"), testing::EndsWith("x3")));
}

TEST(Awards, MergesTheListButStoresEachAward) {
    unsigned uuid = test::feedReply("A_b", R"({'drops':[
        {'type':1,'item':{'itemId':2001,'num':3}}, {'type':6,'coin':100}, {'type':3,'equip':{'id':1,'eid':10001}},
        {'type':2,'item':{'itemId':2001,'num':4}}, {'type':6,'coin':0}, {'type':6,'coin':250},
        {'type':3,'equip':{'id':2,'eid':10001}}, {'type':1,'item':{'itemId':2002,'num':1}}]})");
    // Asked before takeContents, which leaves no list behind.
    EXPECT_TRUE(model()->hasDropType(uuid, kDropTypeEquip));
    EXPECT_FALSE(model()->hasDropType(uuid, kDropTypePkg));
    // Item 2001 comes as 3 and 4 under two types and is merged to 7; the coins 100, 0 and 250 give
    // 350. Equipment is not merged, as each piece has its own id. The order is that of first
    // appearance.
    EXPECT_EQ(takeContents(uuid), (Texts{"Stamina Draughtx7", localText("Coin") + "x350", "Rusty Swordx1",
                                         "Rusty Swordx1", "Stamina Flaskx1"}));
    EXPECT_EQ(model()->getDropArray(uuid), nullptr);
    EXPECT_EQ(models()->getItemModel()->getItemNum(2001), 7u);
    EXPECT_EQ(player()->getCoins(), 350u);
}

TEST(Awards, SkipsWhatIsUnknownAndNeverLowersVip) {
    test::feedReply("User_get", "{'user':{'vip':5}}");
    // Skipped are awards with no type, an unknown type, no content or an id that the tables lack.
    // The types 257 and 259 are 256 more than 1 and 3, so they would pass for an item and
    // equipment if cut to one byte. VIP 3 is listed, but the player keeps level 5.
    unsigned uuid =
        test::feedReply("A_b", R"({'drops':[{'coin':5}, {'type':8,'coin':5}, {'type':3,'equip':{'id':1,'eid':7}},
        {'type':5,'warrior':{'wid':7}}, {'type':4}, {'type':26,'gundam':{'id':1,'gundamId':7}}, {'type':9,'vip':3},
        {'type':257,'item':{'itemId':2001,'num':1}}, {'type':259,'equip':{'id':2,'eid':10001}}]})");
    EXPECT_EQ(takeContents(uuid), Texts{"VIP3"});
    EXPECT_EQ(models()->getItemModel()->getItemNum(2001), 0u) << "a type is read whole";
    EXPECT_EQ(models()->getEquipModel()->getEquipCurInfoByID(2), nullptr);
    EXPECT_EQ(player()->getVipLevel(), 5);
    EXPECT_EQ(player()->getCoins(), 0u);
    EXPECT_EQ(models()->getEquipModel()->getEquipCurInfoByID(1), nullptr);
}

TEST(Awards, GrantsTheVideoAwardOnceWithOrWithoutAutoSave) {
    auto diary = Diary::create();
    diary->watch(globalEvents(), {"show drops"});
    for (bool autoSave : {true, false}) {
        // Sets the points back, so that each round ends at 20 and not at 40.
        player()->updatePoints(0);
        unsigned uuid = test::feedReply("Explore_getVideoAward", "{'drop':{'type':7,'point':20}}", "{}", autoSave);
        EXPECT_EQ(player()->getPoints(), 20u);
        EXPECT_EQ(diary->take(), Texts{fmt::format("show drops: {}", uuid)});
        EXPECT_EQ(takeContents(uuid).size(), 1u);
    }
}

TEST(Awards, TheAllStarRewardIsShown) {
    auto diary = Diary::create();
    diary->watch(globalEvents(), {"show drops"});
    unsigned uuid = test::feedReply("Explore_gradeAward", "{'drop':{'type':7,'point':20}}", "{'cid':1}");
    EXPECT_EQ(diary->take(), Texts{fmt::format("show drops: {}", uuid)});
    EXPECT_EQ(takeContents(uuid).size(), 1u);
}

TEST(Awards, DescribesAwardsOfTheTables) {
    // Five billion is more than 32 bits can hold, so the count must stay wider all the way.
    global::GlobalShowData* coins = DropModel::GetGlobalData(kDropTypeCoin, 0, 5'000'000'000);
    EXPECT_EQ(coins->getName(), "Coins");
    EXPECT_EQ(coins->getCount(), 5'000'000'000u);
    global::GlobalShowData* vip = DropModel::GetGlobalData(kDropTypeVip, 0, 5);
    EXPECT_EQ(vip->getIconID(), 4005);
    // For VIP the number passed is the level, not an amount, so the count stays 0.
    EXPECT_EQ(vip->getCount(), 0u);
    global::GlobalShowData* sword = DropModel::GetGlobalData(kDropTypeEquip, 10301, 2);
    EXPECT_EQ(sword->getGradeColor(), models()->getEquipModel()->getEquipColorByGrade(3));
    EXPECT_EQ(sword->getCount(), 2u);
    EXPECT_EQ(Drop::create(kDropTypePkg, 4001, 1)->getType(), kDropTypeItem);

    for (int type = 0; type <= kDropTypeStar; ++type) {
        // Both calls return null for an unknown id with a count of 0, whatever the type, so
        // callers have to check the result.
        EXPECT_EQ(DropModel::GetGlobalData(type, 99999, 0), nullptr) << type;
        EXPECT_EQ(Drop::create(type, 99999, 0), nullptr) << type;
    }
    EXPECT_EQ(DropModel::GetGlobalData(kDropTypeVip, 0, 99), nullptr);
}

}  // namespace
