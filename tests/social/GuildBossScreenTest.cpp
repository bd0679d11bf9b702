/*
 * Builds the guild boss screens on a test stage, feeds them exploration replies and reads the
 * result from their nodes. The fixture finds nodes by name and type, because the tests look at
 * what is shown and not at the views' private members. Most replies arrive while a view is open,
 * which checks that it follows the model; some are fed first, to see what a new view makes of
 * them. After a view is added or entered, frames have to run before its nodes are read.
 */
#include "engine/widget/Label.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/ScrollView.h"
#include "model/config/ConfigModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "scenes/game/guildBoss/GuildBoss.h"
#include "scenes/game/guildBoss/GuildBossRescue.h"
#include "scenes/game/guildBoss/GuildBossReward.h"
#include "scenes/game/guildBoss/GuildBossView.h"
#include "tests/social/Social.h"
#include "utils/TimeUtil.h"

using test::feedReply;

namespace {

class GuildBossScreen : public test::Social {
protected:
    GuildBossScreen() {
        becomePlayer(812);
        // Dates the guild's founding two days back, 86400 seconds each, by the server's clock.
        feedReply("Guild_get", fmt::format("{{'guild':{{'id':5,'create_ts':{}}},'guildUser':{{'uid':812,'gid':5}}}}",
                                           serverTime() - 2 * 86400));
        models()->getConfigModel()->setConfigByKey("GUILDBOSS_REFRESH_INTERVAL", "30");
    }

    // The exploration at that stage, as the server sends it.
    static void explore(unsigned stage, const std::string& more = "") {
        // `more` lands right behind the value of availTimes, so it has to begin with a comma.
        feedReply("GuildExplore_Get", fmt::format("{{'guildExplore':{{'curExplore':{},'hpPct':0.5}},"
                                                  "'guildExploreUser':{{'availTimes':3{}}}}}",
                                                  stage, more));
    }

    // The fixture holds a reference of its own, so the view outlives its removal from the stage
    // and a test can add it again.
    GuildBossView* open() {
        view = GuildBossView::create();
        stage.add(view.get());
        stage.runFrames();
        return view;
    }

    // The first node of that name and type below the view.
    template <class T = engine::Node>
    T* member(const std::string& name) const {
        T* found = find<T>(view, name);
        // Throwing names the missing node and ends the test, where a null pointer would crash it
        // at the first use.
        if (!found) throw std::runtime_error("no member " + name);
        return found;
    }

    template <class T>
    static T* find(engine::Node* node, const std::string& name) {
        // A node's name is its member and its callback.
        const std::string& own = node->getName();
        // The space after the name matters: without it a search for m_pMapNode1 could stop at
        // m_pMapNode10.
        const bool named = own == name || own.starts_with(name + " ");
        // A node with the right name but another type does not end the search; its children are
        // looked at next.
        if (auto* typed = dynamic_cast<T*>(node); typed && named) return typed;
        for (engine::Node* child : node->getChildren()) {
            if (T* found = find<T>(child, name)) return found;
        }
        return nullptr;
    }

    // Counts the node itself and derived types too.
    template <class T>
    static bool holds(engine::Node* node) {
        if (dynamic_cast<T*>(node)) return true;
        for (engine::Node* child : node->getChildren()) {
            if (holds<T>(child)) return true;
        }
        return false;
    }

    // Appends in depth-first order and does not empty `found`, so a caller who reuses the vector
    // clears it first.
    template <class T>
    static void collect(engine::Node* node, std::vector<T*>& found) {
        if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
        for (engine::Node* child : node->getChildren()) collect(child, found);
    }

    // Where the map stands: the offset that centres the stage, kept within the map.
    float centreOf(unsigned stageNumber) const {
        auto* map = member<engine::ScrollView>("m_pMap");
        // Stages count from 1 and the nodes from 0. A node at x 1000 asks for the offset 320 -
        // 1000 = -680; on a map whose smallest offset is -600 the result would be -600, since the
        // map cannot scroll past its edge.
        const float x = member(fmt::format("m_pMapNode{}", stageNumber - 1))->getPositionX();
        return std::clamp(320 - x, map->minContainerOffset().x, map->maxContainerOffset().x);
    }
    float mapOffset() const { return member<engine::ScrollView>("m_pMap")->getContentOffset().x; }

    RefPtr<GuildBossView> view;
};

}  // namespace

// A view opened before its data shows nothing yet, and centres on the stage under attack once the data comes; later
// updates leave the map where the player moved it until he enters again.
TEST_F(GuildBossScreen, TheMapCentresOnceTheExplorationHasCome) {
    open();
    EXPECT_FALSE(member("m_pTimes")->isVisible()) << "nothing to count yet";
    explore(10);
    EXPECT_FLOAT_EQ(mapOffset(), centreOf(10));
    EXPECT_TRUE(member("m_pTimes")->isVisible()) << "the count is back once the data has come";
    EXPECT_EQ(member<engine::Label>("m_pTimes")->getString(), "3");

    feedReply("GuildExplore_refreshDate", "{'guildExplore':{'curExplore':11,'hpPct':1}}");
    EXPECT_FLOAT_EQ(mapOffset(), centreOf(10)) << "an update does not move the map again";
    // The marker does follow the update: stage 11 stands at node 10, although the map stays
    // centred on stage 10.
    EXPECT_EQ(member("m_pFighting")->getPosition(), member("m_pMapNode10")->getPosition());

    // The view is taken off and added again to make it enter a second time; `view` keeps it alive
    // in between.
    view->removeFromParent();
    stage.add(view.get());
    stage.runFrames();
    EXPECT_FLOAT_EQ(mapOffset(), centreOf(11)) << "entering again centres anew";
}

// What the stage, the exploit and the attacks left make of the map, the clouds, the numbers and the attack.
TEST_F(GuildBossScreen, TheRefreshFollowsTheExploration) {
    struct Case {
        unsigned stage, exploit, free, paid;
        float hpPct;
        bool nearClouds, farCloud, marker;
        const char *exploitText, *progress, *times;
        bool wan, fight, needMoney, payTimes;
    };
    // Stage 0 is the finished map, with no marker and no clouds. An exploit of 10000 is still
    // written out, while 10001 turns into 1.0 with the m_pWan sign, and 123456 gives 12.3, cut and
    // not rounded. Progress is the health lost: 0.255 left is 74.5 percent, shown as 74%, and -1
    // left stops at 100%. Paid attacks show only when no free one is left, so 2 free and 1 paid
    // read 2, and 0 free and 2 paid also read 2.
    const Case cases[] = {
        {0, 10000, 0, 0, 1.0f, false, false, false, "10000", "0%", "0", false, false, false, true},
        {15, 10001, 2, 1, 0.255f, false, false, true, "1.0", "74%", "2", true, true, false, false},
        {6, 123456, 0, 2, 0.5f, true, true, true, "12.3", "50%", "2", true, true, true, true},
        {7, 9, 1, 0, 0.5f, false, true, true, "9", "50%", "1", false, true, false, false},
        {13, 0, 0, 0, 0.5f, false, false, true, "0", "50%", "0", false, false, false, true},
        {4, 0, 1, 0, -1.0f, true, true, true, "0", "100%", "1", false, true, false, false},
    };
    open();
    // One view takes all the rows, and the stages go up and down, so each refresh also has to undo
    // what the row before it showed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        feedReply("GuildExplore_Get",
                  fmt::format("{{'guildExplore':{{'curExplore':{},'hpPct':{}}},'guildExploreUser':{{'availTimes':{},"
                              "'paidTimes':{},'exploit_today':{}}}}}",
                              c.stage, c.hpPct, c.free, c.paid, c.exploit));
        EXPECT_EQ(member("m_pYun0")->isVisible(), c.nearClouds);
        EXPECT_EQ(member("m_pYun1")->isVisible(), c.nearClouds);
        EXPECT_EQ(member("m_pYun2")->isVisible(), c.farCloud);
        EXPECT_EQ(member("m_pFighting")->isVisible(), c.marker);
        EXPECT_EQ(member<engine::Label>("m_pExploit")->getString(), c.exploitText);
        EXPECT_EQ(member("m_pWan")->isVisible(), c.wan);
        EXPECT_EQ(member<engine::Label>("m_pProgress")->getString(), c.progress);
        EXPECT_EQ(member<engine::Label>("m_pTimes")->getString(), c.times);
        EXPECT_EQ(member<engine::MenuItem>("m_pFight")->isEnabled(), c.fight);
        EXPECT_EQ(member("m_pNeedMoney")->isVisible(), c.needMoney);
        EXPECT_EQ(member("m_pPayTimes")->isVisible(), c.payTimes);
        for (unsigned k = 1; k <= GuildBossView::kStages; ++k) {
            // At stage 4 the map nodes 1 to 4 show, but m_pBgNodeL only for 1 to 3, as the stage
            // under attack is left out. At stage 0 no k equals the stage, so all of both show.
            const bool reached = c.stage == 0 || k <= c.stage;
            EXPECT_EQ(member(fmt::format("m_pMapNode{}", k - 1))->isVisible(), reached) << k;
            EXPECT_EQ(member(fmt::format("m_pBgNodeL{}", k - 1))->isVisible(), reached && k != c.stage) << k;
        }
    }
}

// Popups replace each other; the rescue page closes them all; the back key closes the popup above the page first.
TEST_F(GuildBossScreen, TheHubKeepsOnePageAndOnePopup) {
    explore(3);
    RefPtr<GuildBoss> boss = GuildBoss::create();
    stage.add(boss.get());
    stage.runFrames();
    // Rescue opens as a page, while kits and weather are popups above it. The two are tracked
    // apart, so opening the popups leaves the page's value alone.
    boss->GuildBossNavigateTo(kGuildBossNavRescue, nullptr);
    boss->GuildBossNavigateTo(kGuildBossNavKits, nullptr);
    boss->GuildBossNavigateTo(kGuildBossNavWeather, nullptr);
    EXPECT_EQ(boss->getPopupNav(), kGuildBossNavWeather);
    EXPECT_EQ(boss->getPageNav(), kGuildBossNavRescue);
    EXPECT_FALSE(holds<GuildBossKits>(boss)) << "one popup at a time";

    // The first press takes the popup and the second the page, which brings the hub back to its
    // main page.
    pressBackKey(boss);
    EXPECT_EQ(boss->getPopupNav(), kGuildBossNavClosePopup);
    EXPECT_TRUE(holds<GuildBossRescue>(boss)) << "the page stays under the popup";
    EXPECT_FALSE(holds<GuildBossWeather>(boss));
    pressBackKey(boss);
    EXPECT_EQ(boss->getPageNav(), kGuildBossNavMain);
    EXPECT_FALSE(holds<GuildBossRescue>(boss));
}

// The weather shows its own picture and row; a kit or weather without a row leaves the popup as its layout has it.
TEST_F(GuildBossScreen, PopupsWithoutARowKeepTheirLayout) {
    feedReply("GuildExplore_Get", "{'guildExplore':{'curExplore':2},'weather':4}");
    RefPtr<GuildBossWeather> weather = GuildBossWeather::create();
    for (unsigned n = 0; n < 5; ++n) {
        // Of the five pictures only the one numbered like the weather may show.
        EXPECT_EQ(find<engine::Node>(weather, fmt::format("m_pWeather{}", n))->isVisible(), n == 4) << n;
    }
    EXPECT_EQ(find<engine::Label>(weather, "m_pDesc")->getString(), "Fog hides the way to the lair.");

    // There is no row for weather 9, so a new popup has to come up with its description left
    // empty.
    feedReply("GuildExplore_Get", "{'guildExplore':{'curExplore':2},'weather':9}");
    const std::string layoutText = find<engine::Label>(GuildBossWeather::create(), "m_pDesc")->getString();
    EXPECT_EQ(layoutText, "") << "no row, no description";

    RefPtr<GuildBossGetKit> kit = GuildBossGetKit::create();
    const std::string before = find<engine::Label>(kit, "m_pDesc")->getString();
    // Kit 77 has no row and must not touch the text. Setting kit 2 afterwards shows that the same
    // popup still takes a kit that has one.
    kit->setKitId(77);
    EXPECT_EQ(find<engine::Label>(kit, "m_pDesc")->getString(), before);
    kit->setKitId(2);
    EXPECT_EQ(find<engine::Label>(kit, "m_pDesc")->getString(), "A mate you rescued gave you a Herb Kit.");
}

// With the map finished every stage counts as passed, claimable until claimed; the open popup follows the claims.
TEST_F(GuildBossScreen, AFinishedMapHasPassedEveryStage) {
    feedReply("GuildExplore_Get", "{'guildExplore':{'curExplore':0},'guildExploreUser':{'exploreReward':[2]}}");
    RefPtr<GuildBossReward> rewards = GuildBossReward::create();
    stage.add(rewards.get());
    stage.runFrames(2);
    std::vector<GuildBossRewardCheckCell*> rows;
    collect(rewards, rows);
    ASSERT_GE(rows.size(), 3u);
    for (unsigned index = 0; index < 3; ++index) {
        GuildBossRewardCheckCell* row = rows[index];
        // The claimed row is known by its step label and not by its index, so the check does not
        // depend on how the popup sorts its rows.
        const bool claimed = find<engine::Label>(row, "m_pStep")->getString() == "2";
        EXPECT_TRUE(find<engine::Node>(row, "m_pComplete")->isVisible()) << index;
        EXPECT_EQ(find<engine::Node>(row, "m_pGeted")->isVisible(), claimed) << index;
        EXPECT_EQ(find<engine::MenuItem>(row, "m_pButton")->isVisible(), !claimed) << index;
    }
    // Builds the list 1,2 and so on up to 15, which makes all stages claimed in a single reply.
    std::string all = "1";
    for (unsigned stageNumber = 2; stageNumber <= 15; ++stageNumber) all += fmt::format(",{}", stageNumber);
    feedReply("GuildExplore_getExploreReward", "{'exploreReward':[" + all + "]}", "{'id':1}");
    stage.runFrames(2);
    // The cells are collected afresh, because the popup may have rebuilt or reordered them after
    // the reply. Hidden cells are passed over below, since the player does not see what they hold.
    rows.clear();
    collect(rewards, rows);
    for (GuildBossRewardCheckCell* row : rows) {
        if (!row->isVisible()) continue;
        EXPECT_TRUE(find<engine::Node>(row, "m_pGeted")->isVisible()) << "the popup follows the claims";
        EXPECT_FALSE(find<engine::MenuItem>(row, "m_pButton")->isVisible());
    }
}
