/*
 * Applies replies about occupied tombs, assist bonuses and searches to the king tomb model.
 * Handlers that grant something change the model first and show the drops last. The number of
 * searches is counted up locally after a search and replaced by the server's number when the
 * occupy list is fetched.
 */
#include "model/config/ErrorTipModel.h"
#include "model/kingtomb/KingTombModel.h"
#include "network/Replies.h"
#include "network/requests/CompetitiveRequests.h"

namespace replies {
namespace {

KingTombModel* tombs() { return models()->getKingTombModel(); }

// The last argument is false here and after a battle, and true after a search.
void dragonvalleySpeedup(JsonView, JsonView data) { tombs()->changeKingTombInfo(data["occupy"].value(), false); }

void dragonvalleyGetassistbonuslist(JsonView, JsonView data) {
    tombs()->parseAssistBonusList(data["assistBonusList"].value());
}

void dragonvalleyGetlog(JsonView, JsonView data) { tombs()->parseLog(data["occupyLogList"].value()); }

// The bonus to remove is known from the request, while its drops come with the reply.
void dragonvalleyGetassistbonus(JsonView args, JsonView data) {
    tombs()->removeAssistBonusById(args["id"].asUInt());
    showDrops(args, data);
}

void dragonvalleyGetallassistbonus(JsonView args, JsonView data) {
    tombs()->removeAllAssistBonus();
    showDrops(args, data);
}

// The end and win flags and the changed tomb are in the model before the battle starts, and the
// drops follow after that.
void dragonvalleyBattlestart(JsonView args, JsonView data) {
    KingTombModel* model = tombs();
    model->addAssistUserId();
    model->removeSeleteUse();
    model->setDragonEnd(data["dragonEnd"].asBool());
    model->setDragonWin(data["dragonWin"].asBool());
    model->changeKingTombInfo(data["occupy"].value(), false);
    startBattle(0);
    showDrops(args, data);
}

// The screen redraws when its search animation ends.
void dragonvalleySearch(JsonView, JsonView data) {
    tombs()->setSearchTimes(tombs()->getSearchTimes() + 1);
    tombs()->changeKingTombInfo(data["occupy"].value(), true);
}

// The tomb is found by the position the model remembers, not by the request, so getRewordPos must
// still point to the finished one.
void dragonvalleyOccupyFinish(JsonView args, JsonView data) {
    tombs()->removeKingTombInfoByPos(tombs()->getRewordPos(), false);
    showDrops(args, data);
}

void dragonvalleyGetOccupyList(JsonView, JsonView data) {
    tombs()->parseAssistUserIds(data["allAssistUserIds"].value());
    // Overwrites the count that dragonvalleySearch raised by one, so a drift between client and
    // server ends here.
    tombs()->setSearchTimes(static_cast<unsigned>(data["searchTimes"].asInt()));
    tombs()->parseOccupyList(data["occupyList"].value());
}

void dragonvalleySearchFail(JsonView, JsonView) {
    // The code is fixed, so an error 5603 also shows the text of 5602.
    models()->getErrorTipModel()->showErrorTips("5602");
    tombs()->setStopAin(true);
}

const RequestRows kRequests{
    {requests::DragonValley_speedUp, dragonvalleySpeedup},
    {requests::DragonValley_getAssistBonusList, dragonvalleyGetassistbonuslist},
    {requests::DragonValley_getLog, dragonvalleyGetlog},
    {requests::DragonValley_getAssistBonus, dragonvalleyGetassistbonus},
    {requests::DragonValley_getAllAssistBonus, dragonvalleyGetallassistbonus},
    {requests::DragonValley_battleStart, dragonvalleyBattlestart},
    {requests::DragonValley_search, dragonvalleySearch},
    {requests::DragonValley_occupyFinish, dragonvalleyOccupyFinish},
    {requests::DragonValley_getOccupyList, dragonvalleyGetOccupyList},
};

// Either failed search shows the same tip.
const ErrorRows kErrors{
    {"5602", dragonvalleySearchFail},
    {"5603", dragonvalleySearchFail},
};

}  // namespace
}  // namespace replies
