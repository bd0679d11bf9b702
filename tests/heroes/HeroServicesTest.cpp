/*
 * Runs each test against a RealServer of its own: log in, read the starting figures from the
 * client's models, send one request, and compare the models with those figures. Most checks are
 * therefore differences from what the account held, not fixed totals. A test then calls restart()
 * and reads the models again, which tells a change the server stored from one that only the client
 * had made. Refused requests are sent as well, with the state that makes them fail built up by the
 * steps before them, so the order within a test matters.
 */
#include "model/avatar/AvatarModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "tests/support/Models.h"
#include "tests/support/RealServer.h"

// The growth requests against the local server: what the replies carry, what the client makes of them, what a
// restart keeps, and what the server refuses.
using namespace test;
using warrior::WarriorCurInfo;

namespace {

// Item ids for items(). The account must own enough of each: the training test alone uses up six
// pills.
constexpr unsigned kTrainingPill = 5001, kSkillScroll = 5002, kTransferStone = 5003;

WarriorModel* heroes() { return models()->getWarriorModel(); }
// Null while the player does not own the hero, which several tests check for. It asks the model at
// each call, so it also fits after a restart, when a pointer taken earlier should not be used.
WarriorCurInfo* hero(unsigned wid) { return heroes()->getWarriorCurInfoByWID(wid); }
unsigned items(unsigned id) { return models()->getItemModel()->getItemNum(id); }
// The doubled braces are fmt's escape for single ones: wid(301) gives {'wid':301}.
std::string wid(unsigned id) { return fmt::format("{{'wid':{}}}", id); }

// Logs in again, so that the client holds only what the server kept.
void restart(RealServer& server) {
    server.restart();
    server.login();
}

TEST(HeroServices, PromotionTakesSoulsOnceAndIsKept) {
    RealServer server;
    server.login();
    // Both are read before the request, because the promotion changes the level and the soul count
    // they depend on.
    const unsigned souls = heroes()->getSoulCount(301), cost = heroes()->getWarriorUpSoul(hero(301));
    ASSERT_EQ(hero(301)->getWarriorUpLv(), 5u);
    JsonDocument reply = server.request("Warrior", "up", wid(301));
    ASSERT_TRUE(succeeded(reply));
    // The client raises the level and takes the souls; a reply that carried them would count twice.
    EXPECT_FALSE(reply.view()["data"].has("warrior") || reply.view()["data"].has("soul"));
    EXPECT_EQ(hero(301)->getWarriorUpLv(), 6u);
    EXPECT_EQ(heroes()->getSoulCount(301), souls - cost);
    restart(server);
    EXPECT_EQ(hero(301)->getWarriorUpLv(), 6u);
    EXPECT_EQ(heroes()->getSoulCount(301), souls - cost);
    // The next step costs more souls than are left.
    EXPECT_FALSE(succeeded(server.request("Warrior", "up", wid(301))));
    // A refusal must leave the stored state alone too, so the level and the souls are read once
    // more from a new login.
    restart(server);
    EXPECT_EQ(hero(301)->getWarriorUpLv(), 6u);
    EXPECT_EQ(heroes()->getSoulCount(301), souls - cost);
}

TEST(HeroServices, RecruitingMakesOneHeroFromItsSouls) {
    RealServer server;
    server.login();
    ASSERT_FALSE(hero(403));
    // The account holds exactly the price of this hero, so the 0 souls expected below mean that
    // the whole price was taken.
    ASSERT_EQ(heroes()->getSoulCount(403), heroes()->getWarriorGrowInfoByGrade(403u)->getRctSoul());
    JsonDocument reply = server.request("Soul", "recruit", wid(403));
    ASSERT_TRUE(succeeded(reply));
    // Compares the whole data as text, with the line break that ends it, so one more field in the
    // reply would fail here.
    EXPECT_EQ(reply.view()["data"].toString(), "{\"wid\":403}\n");
    ASSERT_TRUE(hero(403));
    EXPECT_EQ(hero(403)->getWarriorLv(), 1u);
    EXPECT_EQ(heroes()->getSoulCount(403), 0u);
    // By now the hero is owned and its souls are spent.
    EXPECT_FALSE(succeeded(server.request("Soul", "recruit", wid(403))));
    EXPECT_FALSE(succeeded(server.request("Soul", "recruit", wid(406))));  // 22 souls of 60
    restart(server);
    EXPECT_TRUE(hero(403) && !hero(406));
    EXPECT_EQ(heroes()->getSoulCount(403), 0u);
}

TEST(HeroServices, TrainingIsKeptOrDroppedAndTheServerAloneSpendsPotential) {
    RealServer server;
    server.login();
    WarriorCurInfo* trained = hero(401);
    const unsigned pills = items(kTrainingPill), points = player()->getPoints(), potential = trained->getPotential();
    const unsigned attack = trained->getAttackAdd(), hp = trained->getHpAdd();
    ASSERT_TRUE(succeeded(server.request("Warrior", "develop", "{'wid':401,'type':1}")));
    warrior::PotBuff* result = heroes()->getWarriorPotBuff(trained);
    ASSERT_TRUE(result);
    // Copied out as plain numbers, since the pending result they come from is looked up anew after
    // the restart and is gone once confirmed.
    const int gained = result->attack, hpGained = result->hp, cost = result->cost;
    EXPECT_EQ(items(kTrainingPill), pills - 1);
    EXPECT_EQ(player()->getPoints(), points);
    restart(server);
    // Looked up again, so that the checks below read the hero of the new login.
    trained = hero(401);
    ASSERT_TRUE(heroes()->getWarriorPotBuff(trained)) << "a pending result outlives a restart";

    JsonDocument kept = server.request("Warrior", "confirmDev", "{'wid':401,'act':2}");
    ASSERT_TRUE(succeeded(kept));
    // The reply leaves the attack gain out, so the client has to add it from its pending result;
    // the next checks show that it did so once.
    EXPECT_FALSE(kept.view()["data"]["warrior"].has("attadd"));
    EXPECT_EQ(trained->getAttackAdd(), attack + gained);
    EXPECT_EQ(trained->getHpAdd(), hp + hpGained);
    // Were the client to take the cost on top of the server, the potential would fall by twice the
    // cost.
    EXPECT_EQ(trained->getPotential(), potential - cost);
    EXPECT_FALSE(heroes()->getWarriorPotBuff(trained));
    restart(server);
    EXPECT_EQ(hero(401)->getAttackAdd(), attack + gained);
    EXPECT_EQ(hero(401)->getPotential(), potential - cost);

    // A premium round of five costs points; given up, it changes nothing.
    ASSERT_TRUE(succeeded(server.request("Warrior", "develop", "{'wid':401,'type':4}")));
    EXPECT_EQ(player()->getPoints(), points - 10);
    // Counted from the start of the test: one pill for the first round and five for this one.
    EXPECT_EQ(items(kTrainingPill), pills - 6);
    // Act 3 drops the pending result, where act 2 above kept it. With nothing pending any more,
    // the act 2 that follows is refused.
    ASSERT_TRUE(succeeded(server.request("Warrior", "confirmDev", "{'wid':401,'act':3}")));
    EXPECT_EQ(hero(401)->getAttackAdd(), attack + gained);
    EXPECT_FALSE(succeeded(server.request("Warrior", "confirmDev", "{'wid':401,'act':2}")));
    // Training needs level 20.
    EXPECT_FALSE(succeeded(server.request("Warrior", "develop", "{'wid':102,'type':1}")));
}

TEST(HeroServices, TransferDrainsTheSourceAndRemovesAnEmptyCarrier) {
    RealServer server;
    server.login();
    const unsigned stones = items(kTransferStone), level = hero(104)->getWarriorLv();
    ASSERT_TRUE(hero(190));
    // The hero named by fid gives and the one named by tid receives. Hero 190 disappears in the
    // process, while 102 below stays and falls back to level 1 without experience.
    ASSERT_TRUE(succeeded(server.request("Warrior", "inherit", "{'fid':190,'tid':104,'type':1}")));
    EXPECT_FALSE(hero(190));
    EXPECT_GT(hero(104)->getWarriorLv(), level);
    EXPECT_EQ(items(kTransferStone), stones - 1);
    ASSERT_TRUE(succeeded(server.request("Warrior", "inherit", "{'fid':102,'tid':104,'type':1}")));
    EXPECT_EQ(hero(102)->getWarriorLv(), 1u);
    EXPECT_EQ(hero(102)->getWarriorExp(), 0u);
    restart(server);
    EXPECT_FALSE(hero(190));
    EXPECT_EQ(hero(102)->getWarriorLv(), 1u);
    // A drained hero has nothing to give, and a hero cannot feed itself.
    EXPECT_FALSE(succeeded(server.request("Warrior", "inherit", "{'fid':102,'tid':104,'type':1}")));
    EXPECT_FALSE(succeeded(server.request("Warrior", "inherit", "{'fid':104,'tid':104,'type':2}")));
}

TEST(HeroServices, SkillLevelsCostScrollsAndDressesArePaidOnce) {
    RealServer server;
    server.login();
    const unsigned scrolls = items(kSkillScroll), level = hero(104)->getSlv();
    JsonDocument reply = server.request("Warrior", "sLvUp", wid(104));
    ASSERT_TRUE(succeeded(reply));
    EXPECT_TRUE(reply.view()["data"].has("warrior"));
    EXPECT_EQ(hero(104)->getSlv(), level + 1);
    EXPECT_LT(items(kSkillScroll), scrolls);

    const unsigned points = player()->getPoints();
    // The dress must not be owned yet, or the first purchase would be refused just as the second
    // one is.
    ASSERT_FALSE(models()->getAvatarModel()->getAvatarInfoById(502));
    ASSERT_TRUE(succeeded(server.request("Mall", "buy", "{'id':502,'num':1}")));
    EXPECT_TRUE(models()->getAvatarModel()->getAvatarInfoById(502));
    EXPECT_LT(player()->getPoints(), points);
    EXPECT_FALSE(succeeded(server.request("Mall", "buy", "{'id':502,'num':1}")));
    restart(server);
    EXPECT_TRUE(models()->getAvatarModel()->getAvatarInfoById(502));
}

}  // namespace
