/*
 * Takes tower state, bonuses, ranks and fight results into the tower model, by data key or by
 * request, and starts the battle after a fight on a new floor.
 */
#include "model/tower/TowerModel.h"
#include "network/Replies.h"
#include "network/requests/CompetitiveRequests.h"

namespace replies {
namespace {

TowerModel* tower() { return models()->getTowerModel(); }

void towerGet(JsonView, JsonView state) { tower()->tower_get(state.value(), true); }
void towerAdd(JsonView, JsonView bonuses) { tower()->tower_add(bonuses.value()); }

void towerRank(JsonView, JsonView data) {
    tower()->updateTowerRanks(data["towerranks"].value(), data["myrank"].value(),
                              static_cast<unsigned>(lastResponseTime()));
}

void towerOldRank(JsonView, JsonView data) { tower()->updateTowerOldRanks(data["towerranks"].value()); }

// Floors passed before are fought without showing the battle.
void FightResult(JsonView args, JsonView data) {
    applyDataKey("drops", args, data["drops"]);
    applyDataKey("activeness", args, data["activeness"]);
    tower::TowerInfo* climb = tower()->getTowerInfo();
    // Worked out before tower_get takes in the new state, which could move both numbers. With
    // last_hard 12 and mid 10 the floor was passed and no battle starts; with last_hard 9 it does.
    const bool passedBefore = climb->last_hard >= climb->mid;
    tower()->tower_get(data["tower"].value(), passedBefore);
    tower()->SetFightResult(data.value());
    tower()->cacheBattleInfo();
    if (!passedBefore) startBattle(2);
    showDrops(args, data);
    logEvent("Tower", "fight");
}

const DataKeyRows kDataKeys{
    {"tower", towerGet},
    {"tower_add", towerAdd},
};

const RequestRows kRequests{
    {requests::Tower_rank, towerRank},
    {requests::Tower_old_rank, towerOldRank},
    {requests::Tower_fight, FightResult},
};

}  // namespace
}  // namespace replies
