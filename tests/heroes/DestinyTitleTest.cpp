/*
 * Checks how the destiny and title models turn table rows, player data, replies and the clock into
 * progress and rewards waiting to be drawn. Rows are provided before the records that refer to
 * them. State builds up within a test, so later expectations depend on the calls before them.
 */
#include "model/destiny/DestinyModel.h"
#include "model/title/TitleModel.h"
#include "model/warrior/WarriorModel.h"
#include "tests/support/Models.h"
#include "utils/TimeUtil.h"

using namespace destiny;
using namespace test;

namespace {

struct Destinies : testing::Test {
    Destinies() {
        const std::string rest = " 0 0 0 0 0 0 0 0 6 0 100";
        // Destiny 4 has two rows, one for each level; the first asks for 5 of hero 101 and 15 of
        // hero 102.
        provideRows("destiny", {"1 Any 0 5 2 3 0 0 0 0" + rest, "4 Once 0 2 1 1 101 5 102 15" + rest,
                                "4 Once 0 2 1 1 103 8 0 0" + rest, "5 Daily 0 1 1 2 101 5 0 0" + rest});
        syncClock();
        setPlayer(4);
    }

    // Destiny 99 has no row and must not disturb the record after it. Extra fields in more start
    // with their own comma.
    static DestinyInfo* at(unsigned id, unsigned level, const std::string& more = "") {
        receive(fmt::format("'destinies':[{{'destinyId':99}},{{'destinyId':{},'level':{}{}}}]", id, level, more));
        return models()->getDestinyModel()->getDestinyInfoByID(id);
    }
};

TEST_F(Destinies, AssignedHeroesFillALevelWhoseRewardMustBeCollected) {
    DestinyInfo* destiny = at(4, 0, ",'nums':[5]");
    // 5 given of the 5 + 15 asked for makes 0.25.
    EXPECT_EQ(destiny->getPercent(), 0.25f);
    // Hero 101's share is already full, so its souls do not help, and hero 102 cannot be given
    // while it stands in a formation.
    receive("'souls':[{'wid':101,'num':3}],'warriors':[{'wid':102}],'formations':[{'id':1,'wid':102}]");
    EXPECT_FALSE(destiny->isCanCollect() || destiny->isCanReward());
    receive("'formations':[]");
    EXPECT_TRUE(destiny->isCanCollect());

    feedReply("Destiny_improve", "{'destiny':{'destinyId':4,'level':1}}",
              "{'id':4,'warriors':[102,999],'souls':[{'wid':101,'num':2}]}", false);
    EXPECT_FALSE(models()->getWarriorModel()->getWarriorCurInfoByWID(102));
    EXPECT_EQ(models()->getWarriorModel()->getSoulCount(101), 1u);
    // Until its reward is drawn, the finished level stays on display as full; drawing it moves the
    // display on to level 2.
    EXPECT_TRUE(destiny->isCanReward() && destiny->getLvDisplay() == 1 && destiny->getPercent() == 1);
    feedReply("Destiny_getReward", "{}", "{'id':4}");
    EXPECT_TRUE(destiny->isReWard() && destiny->getLvDisplay() == 2 && destiny->getPercent() == 0);
    // Level 2 is the last row, so the display stays at 2 instead of moving on to 3.
    at(4, 2, ",'rewardTs':1");
    EXPECT_TRUE(destiny->getLvDisplay() == 2 && destiny->getDestinySlotByIndex(0)->isSlotUnlock());
}

TEST_F(Destinies, ADailyRewardReturnsAtMidnight) {
    DestinyInfo* destiny = at(5, 1, fmt::format(",'rewardTs':{}", kStartTime));
    EXPECT_TRUE(destiny->isNeedShowInterval() && !destiny->isCanReward());
    // Only the clock moves; the stored rewardTs stays the same.
    syncClock(TimeUtil::getStartTimeOfTomorrow(kStartTime));
    EXPECT_TRUE(!destiny->isNeedShowInterval() && destiny->isCanReward());
}

TEST_F(Destinies, AnyHeroFeedsAGrowingBonusUpToThePlayersLevel) {
    for (auto [level, bonus] : {std::pair(0, 0u), {1, 99}, {2, 204}}) {
        at(1, level);
        EXPECT_EQ(models()->getDestinyModel()->destinyAddProps(warrior::kPropTypeHp), bonus);
    }
    EXPECT_EQ(models()->getDestinyModel()->destinyAddProps(warrior::kPropTypeAttak), 0u);
    receive("'souls':[{'wid':101,'num':3}]");
    DestinyInfo *destiny = at(1, 3, ",'nums':[70]"), *preview = DestinyInfo::create();
    preview->copyFrom(destiny);
    preview->setLevel(4);
    const auto progress = [](DestinyInfo* of) {
        auto* slot = static_cast<DestinySlotAny*>(of->getDestinySlotByIndex(0));
        return std::tuple(slot->getLvCurrentNum(), slot->getLvUpgradeNum(), of->getLvDisplay(), of->isCanCollect());
    };
    // Of the 70 given, 60 went into the levels already reached, which leaves 10 of 40. Raising the
    // copy's level must not change the original.
    EXPECT_EQ(progress(destiny), std::tuple(10, 40, 4, true));
    // At the player's own level 4 the display stops and reads as full, with nothing to collect.
    EXPECT_EQ(progress(preview), std::tuple(50, 50, 4, false));
    EXPECT_EQ(preview->getCurrentDestinyUpgradeInfo()->getRewardItemNum(), 431u);
}

TEST(Titles, ProgressStaysWithinItsLevel) {
    provideRows("titles", {"1 a 1 0", "2 b 1 100", "3 c 1 300", "17 d 1 800", "18 e 1 1000"});
    TitleModel* titles = models()->getTitleModel();
    const auto after = [&](unsigned level, unsigned honor) {
        receive(fmt::format("'title':{{'title':{},'honor':{}}}", level, honor));
        return std::tuple(titles->getTitleCurExp(), titles->getTitleNeedExp(), titles->getBeyondHonor(10),
                          titles->getIsLevelUp());
    };
    // Progress counts from the title's own threshold: 150 - 100 = 50, out of 300 - 100 = 200.
    // Honor below the threshold gives 0.
    EXPECT_EQ(after(2, 150), std::tuple(50, 200, 0, false));
    EXPECT_EQ(after(2, 40), std::tuple(0, 200, 0, false));
    // Title 5 has no row, so its numbers are all 0.
    EXPECT_EQ(after(5, 500), std::tuple(0, 0, 0, true));
    EXPECT_EQ(after(18, 1005), std::tuple(5, 0, 15, true));
    EXPECT_TRUE(titles->getTitleIsMaxLevel() && titles->getTitleMaxLevelExp() == 200);
}

TEST(Titles, RewardsAndTheSalaryAreCountedUntilDrawn) {
    provideRows("title_reward", {"1 6 0 1", "3 6 0 1", "5 6 0 1"});
    syncClock();
    TitleModel* titles = models()->getTitleModel();
    receive("'title':{'title':4,'titleRewards':[1]}");
    // Title 4 has reached rewards 1 and 3; with 1 drawn, reward 3 and the salary remain.
    EXPECT_EQ(std::pair(titles->getRemainNum(), titles->getTitleRewardReceiveMax()), std::pair(2, 1));
    feedReply("Title_drawDailyReward", "{}");
    feedReply("Title_drawTitleReward", "{}", "{'title':3}");
    EXPECT_EQ(titles->getRemainNum(), 0);
    syncClock(TimeUtil::getStartTimeOfTomorrow(kStartTime));
    // With no rewards drawn and a new day's salary, 1, 3 and the salary make three; reward 5 is
    // still out of reach.
    titles->parseTitle(json("{'titleRewards':[]}"));
    EXPECT_EQ(titles->getRemainNum(), 3);
}

}  // namespace
