/*
 * Feeds server replies to the shop, prize, draw, daily task and wish models and checks what those
 * models then answer. Most replies go in through apply, which dresses bare members up as a
 * User_get reply; the reply to an action can also carry the body of its request, where that tells
 * what was asked for. The fixture puts the clock and the player's level and VIP in a known state
 * before its tests. Order matters within a test, since later replies build on the state that
 * earlier ones left.
 */
#include "model/DataManager.h"
#include "model/activeness/ActivenessModel.h"
#include "model/activity/ActivityModel.h"
#include "model/drop/Drop.h"
#include "model/item/ItemModel.h"
#include "model/loginreward/LoginRewardModel.h"
#include "model/lottery/LotteryModel.h"
#include "model/mall/MallModel.h"
#include "model/prize/PrizeModel.h"
#include "model/user/UserModel.h"
#include "model/wish/WishModel.h"
#include "tests/support/Network.h"

using test::feedReply;
using testing::ElementsAre;

namespace {

// Takes the members without their outer braces, so that one call can hand over several lists
// together, such as products and items.
void apply(const std::string& members) { feedReply("User_get", "{" + members + "}"); }

class Shop : public testing::Test {
protected:
    // The expectations below count on level 10 and VIP 2: one level less takes a dress out of the
    // shop, and the coins of a box depend on the level.
    void SetUp() override {
        // By this clock midnight is 12 * 3600 seconds away, which the draw tests rely on.
        test::setServerTime(test::kStartTime);
        apply("'user':{'lv':10,'vip':2}");
    }

    test::FakeServer server;
};

}  // namespace

TEST_F(Shop, PricesAreDiscountedAndReplacedInPlace) {
    MallModel* mall = models()->getMallModel();
    apply("'products':[{'id':1,'unit_price':5},{'id':2,'unit_price':7},{'id':77777}]");
    // Names product 1 alone: its price changes where it stands, and product 2 stays listed.
    apply("'products':[{'id':1,'unit_price':99}]");
    auto listed = mall->getProductsByType(mall::kProductTypeItem);
    // Three products were sent, but 77777 does not get into the list.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.front()->getPrice(), 99u);
    EXPECT_NE(listed.front()->getDesc(), "");
    apply("'privileges':[{'id':9,'endTs':2000000000},{'id':8,'endTs':2000000000}]");
    // The discount applies when the price is asked for: 99 * 0.8 = 79.2 gives 80, though no new
    // product list came with the privileges.
    EXPECT_EQ(mall->getProductPriceById(1), 80u) << "79.2, rounded up";
    EXPECT_EQ(mall->getProductPriceById(77777), MallModel::kNotForSale);
    models()->resetData();
    EXPECT_EQ(mall->getProductById(1), nullptr);
}

TEST_F(Shop, WhoMaySeeAndBuyAProduct) {
    MallModel* mall = models()->getMallModel();
    apply("'products':[{'id':3},{'id':4002},{'id':4003},{'id':501},{'id':506}],'items':[{'itemId':2003,'num':2}]");
    EXPECT_TRUE(mall->getProductById(3)->isCanBuy());
    // A change of the item's count is enough to end the sale of product 3; the products need not
    // be sent again.
    models()->getItemModel()->changeItemNumByID(2003, 1);
    EXPECT_FALSE(mall->getProductById(3)->isCanBuy());

    // The player is VIP 2, so bag 4002 is within reach and bag 4003 is not.
    EXPECT_TRUE(mall->getProductById(4002)->isCanBuy());
    EXPECT_FALSE(mall->getProductById(4003)->isCanBuy());
    // With vip_bag at 2 the list starts at 4003, although buying it was refused just above: being
    // listed and being buyable are separate questions. Hero 301 comes in here for the dress check
    // that follows.
    apply("'user':{'vip_bag':2},'warriors':[{'wid':301}]");
    EXPECT_EQ(mall->getProductsInMallByType(mall::kProductTypeVipPk).front()->getPId(), 4003u);

    EXPECT_EQ(mall->getDressInMallBySort(MallModel::kAllDresses).size(), 2u);
    // Of the dresses 501 and 506, just one belongs to a hero the player has.
    EXPECT_EQ(mall->getDressInMallBySort(MallModel::kDressesOfOwnedHeroes).size(), 1u);
    apply("'user':{'lv':9}");
    EXPECT_FALSE(mall->isItemInMall(501));
}

TEST_F(Shop, EachVipLevelSellsItsOwnBag) {
    ArrayOf<user::VipInfo> levels(models()->getUserModel()->getVipInfos());
    ASSERT_EQ(levels.size(), 13u) << "the VIP page has a button for each of thirteen levels";
    // Ties two tables together: the box id in the row of a VIP level must lead to a product that
    // demands that very level.
    for (user::VipInfo* level : levels) {
        mall::ProductBase* bag = models()->getMallModel()->getProductBaseByID(level->getVipBoxId());
        // The conversion to int makes a failure print the level as a number even if its own type
        // streams as a character.
        ASSERT_NE(bag, nullptr) << int{level->getVipLv()};
        EXPECT_EQ(bag->getReqDesc(), "vip");
        EXPECT_EQ(bag->getReqNum(), level->getVipLv());
    }
}

// An item keeps one name: the shop sells it under the bag's name, its count shown apart on the icon.
TEST_F(Shop, TheShopNamesAnItemAsTheBagDoes) {
    unsigned items = 0;
    for (int id = 1; id < 100; ++id) {
        const mall::ProductBase* product = models()->getMallModel()->getProductBaseByID(id);
        // Null stands for a gap in the ids, so it is tested before the type is read.
        if (!product || product->getType() != mall::kProductTypeItem) continue;
        const item::ItemBase* base = models()->getItemModel()->getItemBaseByID(unsigned(product->getItemId()));
        ASSERT_NE(base, nullptr) << product->getProductName();
        EXPECT_EQ(product->getProductName(), base->getItemName()) << "product " << id;
        ++items;
    }
    // Without this the test would also pass if the loop met no item at all.
    EXPECT_GT(items, 10u);
}

TEST_F(Shop, DailyTasksNeedAFullStateFirst) {
    ActivenessModel* tasks = models()->getActivenessModel();
    // changeOnly marks a reply that holds just the differences, to be laid over a full state.
    std::string change = "'activeness':{'changeOnly':1,'point':20,'list':[{'id':1,'times':10},{'id':99}]}";
    apply(change);
    EXPECT_EQ(tasks->getPoint(), 20u);
    // With no full state to change, the points are taken but the task is not.
    EXPECT_EQ(tasks->getActiveness(1), nullptr);
    // Without changeOnly this counts as a full state, even with an empty list. Its 19 points are
    // one short of the box at 20.
    apply("'activeness':{'point':19,'list':[]}");
    EXPECT_FALSE(tasks->hasAwardDrawable());
    // The same reply now has a state to change: task 1 appears with its 10 times, and the points
    // reach 20.
    apply(change);
    EXPECT_TRUE(tasks->getActiveness(1)->isTargetAchieved());
    EXPECT_TRUE(tasks->hasAwardDrawable());

    // The reply does not say which box was opened; the 20 in the request does. No new points are
    // sent either, so the award stops being drawable because it was drawn.
    feedReply("Activeness_getReward", "{'actvns_reward':{'coin':7,'items':[{'itemId':5001,'num':5}]}}", "{'point':20}");
    EXPECT_FALSE(tasks->hasAwardDrawable());
    EXPECT_EQ(player()->getCoins(), 7u);
    EXPECT_EQ(models()->getItemModel()->getItemNum(5001), 5u);
}

// Needs neither the clock nor the player, so it does without the fixture. Id 1 occurs twice: its
// first row goes and the later one stands after id 2, which gives Fight, New and not New, Fight.
TEST(Activeness, ARepeatedTaskTakesTheLaterRowsPlace) {
    test::provideTable("data/activeness",
                       "id\tnav\ttag\tname\tdesc\ttarget\tpoints\n"
                       "1\t3\t0\tOld\t\t1\t5\n2\t3\t0\tFight\t\t1\t5\n1\t3\t0\tNew\t\t1\t5\n");
    ArrayOf<activeness::ActivenessInfo> tasks(models()->getActivenessModel()->getActivenessInfoList());
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks.front()->getName(), "Fight");
    EXPECT_EQ(tasks.back()->getName(), "New");
}

TEST_F(Shop, ABoxsCoinsGrowWithTheLevelAndSaturate) {
    // The first element alone fixes the pair's type, and the other two convert to it. At factor
    // 1.0 the 100 coins of the row stay as they are; at 9 the sum would pass 32 bits and stops at
    // 4294967295 instead of wrapping round.
    for (auto [factor, coins] : {std::pair{"1.0", 100u}, {"1.5", 5000u}, {"9", 4294967295u}}) {
        activeness::AwardInfo box(TableRow({"20", factor, "0", "0", "0", "1", "0", "100", "2"}));
        ArrayOf<activeness::AwardItemInfo> rewards = box.getAwardItems();
        ASSERT_EQ(rewards.size(), 1u);
        // The growth factor stands in the row of the box, which is why toDrop is given the box.
        EXPECT_EQ(rewards.front()->toDrop(&box)->getCoin(), coins);
    }
}

TEST_F(Shop, SoulPointsCountAsGainedOnlyAfterTheFirstList) {
    activity::SoulPointInfo* exchange = models()->getActivityModel()->getSoulPointInfo();
    // The exchange takes its points from the entry of type 16 and not from the 9 of type 1. This
    // first figure, 30, is the base to count from, so nothing is gained yet.
    apply("'activities':[{'type':1,'point':9},{'type':16,'point':30,'endTs':2000000000,'recommend':[301]}]");
    EXPECT_TRUE(exchange->isOpen());
    EXPECT_EQ(exchange->getSoulPointAdded(), 0);
    models()->resetData();
    apply("'soulExchange':{'point':25}");
    // The base of 30 outlives resetData, as does the recommended hero: 25 - 30 = -5, so the result
    // has to be signed.
    EXPECT_EQ(exchange->getSoulPointAdded(), -5);
    EXPECT_THAT(exchange->getWarriorID(), ElementsAre(301u));
}

TEST_F(Shop, FreeDrawsComeBackAfterTheirCoolDown) {
    LotteryModel* lottery = models()->getLotteryModel();
    apply(fmt::format("'cards':[{{'type':1,'times':1,'ts':{0}}},{{'type':2,'ts':{0}}},{{'type':3,'ts':{0}}}]",
                      test::kStartTime));
    EXPECT_TRUE(lottery->getCardInfoByType(1)->isCost());
    // The shortest wait of the kinds counts: kind 1 is free again 600 seconds after its ts.
    EXPECT_EQ(lottery->getMinCD(), 600);
    test::setServerTime(test::kStartTime + 600);
    EXPECT_FALSE(lottery->getCardInfoByType(1)->isCost());
    // No free draw of kind 1 is left today, so the next one comes with the new day: 43200 - 600 =
    // 42600 seconds.
    apply("'card':{'type':1,'times':0}");
    EXPECT_EQ(lottery->getMinCD(), 12 * 3600 - 600) << "until midnight";
    feedReply("Card_draw", "{'card':{'type':4}}", "{'type':4,'cost':1}");
    EXPECT_TRUE(lottery->getCardInfoByType(4)->getIsPaid());
}

TEST_F(Shop, ACoolDownEndingFarAheadIsNeverFree) {
    LotteryModel* lottery = models()->getLotteryModel();
    card::CardInfo* card = lottery->getCardInfoByType(1);
    // Both times break 32-bit sums. The first lies 2^31 seconds ahead, one more than a signed
    // difference holds; the second gives 4294967000 + 600 = 4294967600, which would wrap to 304
    // and look long past.
    for (std::int64_t ts : {test::kStartTime + (std::int64_t{1} << 31), std::int64_t{4294967000}}) {
        apply(fmt::format("'cards':[{{'type':1,'times':1,'ts':{0}}},{{'type':2,'ts':{0}}},{{'type':3,'ts':{0}}}]", ts));
        // The card was fetched before any reply and still shows the new times, so replies must
        // update it in place.
        EXPECT_EQ(card->getWaitTime(), ts + 600 - test::kStartTime) << ts;
        EXPECT_TRUE(card->isCost()) << ts;
        // All three cards wait far longer than this, but the count never runs beyond midnight.
        EXPECT_EQ(lottery->getMinCD(), 12 * 3600) << "until midnight, " << ts;
    }
}

TEST_F(Shop, ClaimablePrizesComeFirst) {
    // Kind 1 is reached by login days and kind 2 by level, with the needed number in the last
    // column.
    test::provideTable("data/prize", "id\tkind\tat\n1\t1\t7\n2\t1\t2\n3\t2\t7\n");
    PrizeModel* prizes = models()->getPrizeModel();
    feedReply("Activity_getAward", "{'award':{'tLoginTimes':2,'tLoginAward':1}}");
    EXPECT_EQ(ArrayOf<prize::PrizeItem>(prizes->getNotDrawnPrizeList()).back()->getId(), 1u);
    // Two logins reach prize 2, and the fixture's level 10 reaches prize 3; prize 1 needs seven
    // logins and goes to the end.
    EXPECT_EQ(prizes->getQualifiedNum(), 2u);
    // A claim names the number that was reached, not the prize's id: level 7 is prize 3, and day 2
    // is prize 2.
    feedReply("Activity_lvUpAward", "{}", "{'lv':7}");
    feedReply("Activity_tLoginAward", "{}", "{'d':2}");
    EXPECT_TRUE(prizes->isXueNvDrawn());
    EXPECT_FALSE(prizes->isDone());
    // Day 7 was not reached by the two logins, yet the server's reply alone marks prize 1 as
    // drawn.
    feedReply("Activity_tLoginAward", "{}", "{'d':7}");
    EXPECT_TRUE(prizes->isDone());
}

TEST_F(Shop, AHundredWishIsPaidOnceAndEndsOnAFailure) {
    WishModel* wishes = models()->getWishModel();
    auto skyLights = [] { return models()->getItemModel()->getItemNum(6005); };
    apply("'warriors':[{'wid':301},{'wid':302}],'items':[{'itemId':6005,'num':35}]");
    // 999 is not among the heroes handed over, and this list does not do for a wish.
    feedReply("Wish_get", "{'wish':[301,999]}");
    EXPECT_FALSE(wishes->doWish(false, false));
    // The repeated 301 is dropped, as the requests below show.
    feedReply("Wish_get", "{'wish':[301,302,301]}");
    int announced = 0;
    wishes->addObserver(
        wishes, [&] { ++announced; }, "wish res get");

    server.reply("Wish_wish", "{'wishRes':[301,302]}");
    wishes->doHundredWish();
    test::passTime(1);
    // Four requests with two heroes each make eight results under a single announcement, and the
    // item falls from 35 to 27.
    EXPECT_EQ(server.sent(), std::vector<std::string>(4, "Wish_wish {'isTen':1,'wishes':[301,302]}"));
    EXPECT_EQ(std::tuple(announced, wishes->getWishRes()->count(), skyLights()), std::tuple(1, 8u, 27u));

    // The run's request is refused, so the only results are those of the reply fed by hand. They
    // replace the earlier eight, with one more announcement and one item less.
    server.replyError("Wish_wish", "1005");
    wishes->doHundredWish();
    feedReply("Wish_wish", "{'wishRes':[301]}");
    test::passTime(1);
    EXPECT_EQ(std::tuple(announced, wishes->getWishRes()->count(), skyLights()), std::tuple(2, 1u, 26u));
}

TEST_F(Shop, ALoginDaysReelShowsSixDifferentFaces) {
    LoginRewardModel* rewards = models()->getLoginRewardModel();
    apply("'loginAward':{'loginTimes':5,'loginAward':5}");
    // Only the second of the three days can be claimed.
    EXPECT_THAT(rewards->GetLoginAwardDays(), ElementsAre(false, true, false));
    // The reel's id is the face that was won; ids and nums hold the five others in any order, so
    // 9000 itself is not among nums.
    auto reel = rewards->getLoginAwardResult(1, drop::kDropTypeCoin, 9000, 20);
    EXPECT_EQ(reel.id, 1);
    EXPECT_THAT(reel.ids, testing::UnorderedElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(reel.nums, testing::UnorderedElementsAre(27000, 72000, 10, 30, 80));
    // No face shows 1000 coins, and id 0 says so.
    EXPECT_EQ(rewards->getLoginAwardResult(1, drop::kDropTypeCoin, 1000, 20).id, 0);
}
