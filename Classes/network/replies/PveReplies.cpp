/*
 * Applies the results of campaign and hero campaign stages. A run is first turned into a
 * settlement, which the battle and result screens can use; its experience and coins then go to the
 * player and its hero experience to the line-up. Delays hold back the visible gains until the
 * battle or walk is over. The order of steps matters, because some decisions need a stage's state
 * from before the run is applied.
 */
#include "model/battle/BattleModel.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/Replies.h"
#include "network/requests/PveRequests.h"

namespace replies {
namespace {

// Seconds until the header bar may show a run's gains.
constexpr float kAfterBattle = 5, kAfterWalk = 2, kAlmostAtOnce = 0.1f;
// Skip types of "start battle".
constexpr int kFirstHeroBattle = 9, kRepeatedBattle = 0;

PveModel* campaign() { return models()->getPveModel(); }
PveHeroModel* heroCampaign() { return models()->getPveHeroModel(); }

// Negative experience counts as none, so -5 adds 0, while coins are passed on as they are. The
// level for the locks is read after addExp, so that a level gained by then counts.
void rewardPlayer(const settlement::StageSettlement& gains, float delay) {
    player()->addExp(std::max(gains.exp, 0), delay);
    models()->getFormationModel()->updateLockStatus(player()->getUserLv());
    models()->getGundamEFModel()->updateLockStatusByLv(player()->getUserLv());
    player()->changeCoins(gains.coin, delay);
}

// Gives the full wExp to each hero in the formation; it isn't split among them. Positions without
// a known hero are skipped.
void rewardLineUp(settlement::StageSettlement& gains, float delay) {
    if (gains.wExp == 0) return;
    for (auto* position : ArrayOf<formation::PositionInfo>(models()->getFormationModel()->getPositionsArray())) {
        warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
        if (!hero) continue;
        bool leveledUp = false;
        hero->addExp(gains.wExp, delay, &leveledUp);
        // Stored for heroes without a level-up too, as false, under the hero's wid.
        gains.levelUps.set(position->wid, engine::Bool::create(leveledUp));
    }
}

void explores(JsonView args, JsonView maps) { campaign()->updateMaps(args["cid"].asUInt(), maps); }
void explore(JsonView, JsonView run) { campaign()->updateMap(run); }
void chapter(JsonView, JsonView chapter) { campaign()->updateChapter(chapter); }
void chapters(JsonView, JsonView chapters) { campaign()->updateChapters(chapters); }

// The campaign screen starts the replay, when there is one.
void startExplore(JsonView args, JsonView data) {
    JsonView run = data["pve"];
    unsigned mapId = args["mid"].asUInt();
    auto* gains =
        models()->getSettlementModel()->setSettlementInfoPve(run, args["uuid"].asInt(), data["wonder"], mapId);
    pve::MapInfo* stage = campaign()->getMapInfo(mapId);
    // Asked before explore() hands this run to the campaign, so that a score above 0 stems from an
    // earlier run and not from this one. An unknown stage can't be skipped.
    gains->setCanSkipBattle(stage && stage->score > 0);

    applyDataKey("activeness", args, data["activeness"]);
    explore(args, run);

    // A run with a battle waits 5 seconds, one without it 2.
    float delay = gains->battle ? kAfterBattle : kAfterWalk;
    if (stage) {
        // The stage's cost is applied at once, then the server's figure follows after the delay.
        // If the reply has no power, the value just reached is kept.
        player()->changePower(static_cast<int>(stage->power), false, 0);
        player()->setPower(run["power"].asInt(player()->getPower()), delay);
    }
    // Locked until the delay is over, so that the drops and rewards applied in between don't show
    // early. The unlock at the end must use the same delay as the rewards.
    player()->setLocked(true, 0);
    applyDataKey("drop", args, data["drop"]);
    rewardPlayer(*gains, delay);
    if (gains->battle) models()->getBattleModel()->setSettlementInfo(gains);
    rewardLineUp(*gains, delay);
    player()->setLocked(false, delay);
}

// A sweep has no battle to wait for, so its gains follow almost at once and no lock is needed.
void rush(JsonView args, JsonView data) {
    JsonView sweep = data["rush"];
    unsigned mapId = args["mid"].asUInt();
    auto* gains =
        models()->getSettlementModel()->setSettlementInfoPve(sweep, args["uuid"].asInt(), data["wonders"], mapId);
    rewardPlayer(*gains, kAlmostAtOnce);
    player()->setPower(sweep["power"].asInt(player()->getPower()), 0);
    if (pve::MapInfo* stage = campaign()->getMapInfo(mapId)) {
        stage->updateRush(sweep);
    } else {
        logWarning("the swept stage {} is unknown", mapId);
    }
    rewardLineUp(*gains, 0);
}

void onceMore(JsonView args, JsonView data) {
    if (pve::MapInfo* stage = campaign()->getMapInfo(args["mid"].asUInt()))
        stage->setTodayTimes(data["todayTimes"].asUInt());
}

void chapterCollectBox(JsonView args, JsonView) {
    // The mask keeps the low byte of vip: 3 stays 3, and 259 becomes 3 as well.
    if (auto* chapter = campaign()->getChapterInfo(args["cid"].asUInt()))
        chapter->setChpterAwardGotten(args["vip"].asUInt() & 0xFF);
    showDrops(args);
}

void onUsePrestigeItem(JsonView args, JsonView data) {
    showDrops(args);
    campaign()->addChapterPres(data["chapter"]);
}

// An achievement already recorded for the stage marks the result as complete. One completed in
// this battle is added to the chapter instead, so it is found the next time and isn't added twice.
void noteAchievement(const pveHero::PveHeroMap& stage, settlement::SettlementInfoHeroPve& result) {
    if (heroCampaign()->findAchievesByMapId(stage.cid, stage.achieveId)) {
        result.aComp = true;
    } else if (result.aComp) {
        heroCampaign()->findHeroChapterInfoByCid(stage.cid)->achieves.push_back(stage.achieveId);
    }
}

void heroBattle(JsonView args, JsonView data) {
    auto* result = models()->getSettlementModel()->setSettlementInfoHeroPve(data["heroSettle"], args["uuid"].asInt(),
                                                                            data["wonders"], data["hero"]);
    models()->getBattleModel()->setSettlementInfo(result);
    auto* stage = heroCampaign()->findHeroMapByMapId(heroCampaign()->getLastShowChapterID(), result->mapId);
    // Chosen before onHeroOnceMore takes in the win, while the stage still has its old score: a
    // score of 0 gives 9, a score of 3 or an unknown stage gives 0.
    startBattle(stage && stage->score == 0 ? kFirstHeroBattle : kRepeatedBattle);
    heroCampaign()->onHeroOnceMore(data["hero"], false, result->win);
    if (stage) noteAchievement(*stage, *result);
    heroCampaign()->setisBattleReward(1);

    rewardPlayer(*result, kAlmostAtOnce);
    // Keeps the current power if the reply has none.
    player()->setPower(data["user"]["pow"].asInt(player()->getPower()), 0);
    rewardLineUp(*result, 0);
}

void heroChapters(JsonView, JsonView data) { heroCampaign()->onHeroChapters(data["heroChapters"]); }
void heroChapter(JsonView, JsonView data) { heroCampaign()->onHeroChapter(data); }
// Calls the same model method as heroBattle, but with true and no win, as nothing was fought.
void heroOnceMore(JsonView, JsonView data) { heroCampaign()->onHeroOnceMore(data["hero"], true, false); }
void herodraw(JsonView args, JsonView data) { heroCampaign()->DrawComplete(data, args["uuid"].asUInt()); }

void heroachieveReward(JsonView args, JsonView data) {
    showDrops(args);
    heroCampaign()->onHeroAchieveReward(data);
}

const DataKeyRows kDataKeys{
    {"explores", explores},
    {"explore", explore},
    {"chapter", chapter},
    {"chapters", chapters},
};

// Explore_gradeAward has nothing to update beyond its drops, so showDrops serves as its handler.
const RequestRows kRequests{
    {requests::Explore_exec, startExplore},
    {requests::Explore_rush, rush},
    {requests::Explore_onceMore, onceMore},
    {requests::Explore_cAward, chapterCollectBox},
    {requests::Explore_usePrestigeItem, onUsePrestigeItem},
    {requests::Explore_gradeAward, showDrops},
    {requests::Hero_battle, heroBattle},
    {requests::Hero_chapters, heroChapters},
    {requests::Hero_chapter, heroChapter},
    {requests::Hero_onceMore, heroOnceMore},
    {requests::Hero_draw, herodraw},
    {requests::Hero_achieveReward, heroachieveReward},
};

}  // namespace
}  // namespace replies
