/*
 * Routes the replies of two competitive modes to their models, mostly by picking one key of the
 * data and handing over its raw value. The attack handlers do more: they also start a battle, and
 * the soul road attack takes its power from the hunting model. Two hunt errors are handled here as
 * well, first by the model and then with the usual tip.
 */
#include "model/soulhunter/SoulHunterModel.h"
#include "model/soulroad/SoulRoadModel.h"
#include "network/Replies.h"
#include "network/requests/CompetitiveRequests.h"

// Soul hunting and the soul road, which share the hunt times.
namespace replies {
namespace {

SoulHunterModel* hunting() { return models()->getSoulHunterModel(); }
SoulRoadModel* road() { return models()->getSoulRoadModel(); }

void huntGet(JsonView, JsonView data) { hunting()->parseSoulHunterInfo(data["hunt"].value()); }
void huntTargets(JsonView, JsonView data) { hunting()->parseSoulHunterRivalsInfo(data["huntTargets"].value()); }

// The award is parsed from both request and reply before the battle starts, so the model already
// holds it by then.
void huntAttack(JsonView args, JsonView data) {
    hunting()->parseSoulHunterAwardInfo(args.value(), data.value());
    startBattle();
    logEvent("hunt", "attack");
}

// Gets the error record and the reply instead of arguments and data, and passes both on to
// showTip, so the player still sees the message after the model has reacted.
void soulHunterNotExist(JsonView record, JsonView reply) {
    hunting()->handleRivalNotExist();
    showTip(record, reply);
}

void soulHunterNoMoreSnatch(JsonView record, JsonView reply) {
    hunting()->handleWarriorNoMoreSnatch();
    showTip(record, reply);
}

void soulroadGet(JsonView, JsonView data) { road()->onGetSoulRoadData(data.value()); }
void soulroadTargets(JsonView, JsonView data) { road()->onRefreshTarget(data["soul_road"].value()); }
void soulroadAddwin(JsonView, JsonView data) { road()->onFindWin(data["soul_road"].value()); }
void soulroadMallRefesh(JsonView, JsonView data) { road()->onMallRefesh(data["soul_road"].value()); }
void souLRoadRank(JsonView, JsonView data) { road()->onRank(data["sr_ranks"].value()); }

void soulroadWinreward(JsonView args, JsonView data) {
    showDrops(args, data);
    road()->onSoulRoadWinReward(data["soul_road"].value());
}

// Power is deducted in the hunting model because both modes draw on it. The battle starts last,
// once the drops and the road's own data are dealt with.
void soulroadAttack(JsonView args, JsonView data) {
    hunting()->deductPower();
    showDrops(args, data);
    road()->onAttack(data.value());
    startBattle(5);
}

// SoulRoad_targets and SoulRoad_getTargets share a handler, as both replies carry the targets
// under soul_road.
const RequestRows kRequests{
    {requests::Hunt_get, huntGet},
    {requests::Hunt_targets, huntTargets},
    {requests::Hunt_attack, huntAttack},
    {requests::SoulRoad_get, soulroadGet},
    {requests::SoulRoad_targets, soulroadTargets},
    {requests::SoulRoad_getTargets, soulroadTargets},
    {requests::SoulRoad_addWin, soulroadAddwin},
    {requests::SoulRoad_mallRefresh, soulroadMallRefesh},
    {requests::SoulRoad_rank, souLRoadRank},
    {requests::SoulRoad_winReward, soulroadWinreward},
    {requests::SoulRoad_attack, soulroadAttack},
};

const ErrorRows kErrors{
    {"3603", soulHunterNotExist},
    {"3604", soulHunterNoMoreSnatch},
};

}  // namespace
}  // namespace replies
