/*
 * Feeds made-up server replies to the guild exploration model and checks what it then holds, which
 * events it sends and which requests it makes. A reply given with feedReply takes effect at once,
 * while one set with server.reply waits until the model asks, so those tests let time pass first.
 * Both server.sent() and events->take() empty their record, and a check covers what came since the
 * one before.
 */
#include "model/config/ConfigModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "tests/social/Social.h"

using test::feedReply;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Exploration : public test::Social {
protected:
    Exploration() {
        becomePlayer(812);
        // The refresh test counts on these 30 seconds, so its waits must change with them.
        models()->getConfigModel()->setConfigByKey("GUILDBOSS_REFRESH_INTERVAL", "30");
    }

    GuildBossModel* model() const { return models()->getGuildBossModel(); }
    guildboss::GuildBossRewardExplore* stageReward(unsigned stage) const {
        return DictionaryOf<guildboss::GuildBossRewardExplore>(model()->getRewardExploreList()).at(stage);
    }
    // One number per kit in the order of their ids, zeros included, so {'2':3} reads as 0, 3, 0.
    std::vector<unsigned> kitCounts() const {
        return test::each<guildboss::GuildKit>(model()->getGuildExploreUser()->getKits(), &guildboss::GuildKit::getNum);
    }
};

}  // namespace

TEST_F(Exploration, TheSampleMapAndItsRewards) {
    EXPECT_EQ(model()->getMapInfoList()->count(), 15u);
    EXPECT_EQ(model()->getRewardExploreList()->count(), 15u);
    EXPECT_EQ(model()->getWeatherList()->count(), 5u);
    EXPECT_EQ(ArrayOf<engine::Object>(stageReward(3)->getItemList()).size(), 2u) << "a stage's rows add up";
    auto* global = DictionaryOf<guildboss::GuildBossRewardGlobal>(model()->getRewardGlobalList()).at(2);
    EXPECT_EQ(global->getNeedValue(), 20000u);
}

TEST_F(Exploration, ClaimedStagesFollowThePlayersRecord) {
    auto events = engine::construct<test::Events>();
    events->listen(model(), {"guildexplore get", "guildexplore update", "guildexplore get explorerewardstate"});
    // With curExplore at 5, stages 1 to 4 are passed; 1 and 2 are claimed, which leaves 3 and 4.
    // The keys of guildExploreBuffAdd count from 1, so '1':2 and '5':1 become 2, 0, 0, 0, 1.
    feedReply("GuildExplore_Get", R"({'guildExplore':{'curExplore':5,'hpPct':0.25,'week':'2026-10'},
        'guildExploreUser':{'exploit':10,'exploreReward':[1,2],'kit':{'2':3,'9':4}},'weather':3,
        'guildExploreBuffAdd':{'1':2,'5':1}})");
    EXPECT_TRUE(stageReward(1)->getIsReceived());
    EXPECT_FALSE(stageReward(3)->getIsReceived());
    EXPECT_TRUE(model()->getIsHaveCheckReward()) << "stages 3 and 4 are passed and unclaimed";
    EXPECT_EQ(model()->getGuildExploreWeatherEffect(), 3u);
    EXPECT_FLOAT_EQ(model()->getGuildExplore()->getHpPct(), 0.25f);
    EXPECT_THAT(model()->getGuildExploreBuffAdd()->getBuffList(), ElementsAre(2, 0, 0, 0, 1));
    EXPECT_THAT(kitCounts(), ElementsAre(0, 3, 0)) << "an unknown kit is ignored";
    // Counts the kinds held and not the pieces: three of kit 2 make 1, and index 0 passes over the
    // empty kit 1.
    EXPECT_EQ(model()->getGuildExploreUser()->getKitsCount(), 1u);
    EXPECT_EQ(model()->getGuildExploreUser()->getHaveKitByIndex(0)->getId(), 2u);

    feedReply("GuildExplore_getExploreReward", "{'exploreReward':[1,2,3,4]}", "{'id':3}");
    EXPECT_FALSE(model()->getIsHaveCheckReward());
    // The exploit goes from 10 to 25, hence the 15 added. The reply names neither claimed stages
    // nor kits, and both are cleared instead of kept.
    feedReply("GuildExplore_fight", "{'guildExplore':{'curExplore':1},'guildExploreUser':{'exploit':25}}");
    EXPECT_EQ(model()->getExploitAdd(), 15u);
    EXPECT_FALSE(stageReward(1)->getIsReceived()) << "a new week's record has claimed nothing";
    EXPECT_THAT(kitCounts(), ElementsAre(0, 0, 0));

    feedReply("GuildExplore_Get", "{'weather':9}");
    EXPECT_EQ(model()->getGuildExploreWeatherEffect(), 3u) << "a weather without a row keeps the effect";
    EXPECT_THAT(events->take(), ElementsAre("guildexplore get", "guildexplore get explorerewardstate",
                                            "guildexplore update", "guildexplore get"));
}

TEST_F(Exploration, ListsAreAskedOnceUntilAReset) {
    server.reply("GuildExplore_getWoundedList", "{'woundedList':[{'userId':5,'uname':'Ann'},{'userId':6}]}");
    model()->syncWoundedList();
    test::passTime(0.1);
    model()->syncWoundedList();
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("GuildExplore_getWoundedList"));

    auto events = engine::construct<test::Events>();
    events->listen(model(), {"guildexplore get woundedlist", "guildexplore get kit"});
    // Wounded 44 is not in the list, yet that reply still gives its kit: newKit 1 came twice,
    // which makes 2 of kit 1.
    feedReply("GuildExplore_rescue", "{'newKit':1}", "{'woundedId':5}");
    feedReply("GuildExplore_rescue", "{'newKit':1}", "{'woundedId':44}");
    auto* rescued = static_cast<guildboss::GuildWoundedUser*>(model()->getWoundedUserList()->objectAtIndex(0));
    EXPECT_EQ(rescued->getRescueName(), "Wren");
    EXPECT_THAT(kitCounts(), ElementsAre(2, 0, 0));
    EXPECT_EQ(events->take().size(), 4u);

    // The reset drops the wounded list, so the same call that was silent above asks again.
    models()->resetData();
    model()->syncWoundedList();
    model()->syncGuildBoss();
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("GuildExplore_getWoundedList", "GuildExplore_Get"));
}

TEST_F(Exploration, TheRefreshRunsOnlyWhileTheScreenIsShown) {
    server.reply("GuildExplore_refreshDate", "{'totalExploit':70,'addBuffTs':5}");
    model()->setRefreshGuildBoss(true);
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("GuildExplore_refreshDate"));
    EXPECT_EQ(model()->getGuildGlobalExploit(), 70u);
    test::passTime(10);
    // Off and on again neither asks at once nor starts the 30 seconds anew: 10 and 19 seconds make
    // 29, and 1.5 more passes the mark.
    model()->setRefreshGuildBoss(false);
    model()->setRefreshGuildBoss(true);
    test::passTime(19);
    EXPECT_THAT(server.sent(), IsEmpty()) << "only the rest of the interval is waited";
    test::passTime(1.5);
    EXPECT_THAT(server.sent(), ElementsAre("GuildExplore_refreshDate"));
    model()->setRefreshGuildBoss(false);
    test::passTime(40);
    EXPECT_THAT(server.sent(), IsEmpty());
}
