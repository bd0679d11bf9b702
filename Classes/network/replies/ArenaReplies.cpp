/*
 * Hands the replies of the arena's requests to the arena model, one handler per request. The three
 * fight handlers set the new grade first, then report the finished fight under the request's
 * "uuid" and log it.
 */
#include "model/pvp/PvpModel.h"
#include "network/Replies.h"
#include "network/requests/CompetitiveRequests.h"

namespace replies {
namespace {

PvpModel* arena() { return models()->getPvpModel(); }

void pvpInit(JsonView, JsonView data) { arena()->onInitComplete(data["challenge"].value(), data.value()); }
void pvpInfo(JsonView, JsonView data) { arena()->onInfoComplete(data["challenge"].value()); }
void pvpTargets(JsonView, JsonView data) { arena()->onTargetsComplete(data.value()); }

void setGrade(JsonView data) { arena()->setGrade(static_cast<std::uint16_t>(data["grade"].asUInt())); }

// A lost fight leaves the record as it was.
void chPvpTarget(JsonView args, JsonView data) {
    setGrade(data);
    // Depends on setGrade() above, as the grade just stored decides. With grade 0 the model gets a
    // null challenge even if the reply holds one; with grade 2 it gets the reply's "challenge".
    JsonView challenge = arena()->getGrade() != 0 ? data["challenge"] : JsonView();
    arena()->onChallengeTargetComplete(args["uuid"].asUInt(), challenge.value(), data.value());
    logEvent("PVP", "target");
}

void chPvpNPC(JsonView args, JsonView data) {
    setGrade(data);
    arena()->onChallengeNpcComplete(args["uuid"].asUInt());
    logEvent("PVP", "npc");
}

void chPvpBoss(JsonView args, JsonView data) {
    setGrade(data);
    arena()->onChallengeBossComplete(args["uuid"].asUInt());
    logEvent("PVP", "boss");
}

void getPvpAward(JsonView args, JsonView) {
    // The reply is not read: "reward" from the arguments finds the award in the model, which then
    // draws it for that "uuid".
    arena()->drawAward(args["uuid"].asUInt(), arena()->getAward(args["reward"].asUInt()));
    logEvent("PVP", "award");
}

const RequestRows kRequests{
    {requests::Challenge_init, pvpInit},          {requests::Challenge_info, pvpInfo},
    {requests::Challenge_targets, pvpTargets},    {requests::Challenge_challenge, chPvpTarget},
    {requests::Challenge_challengeNpc, chPvpNPC}, {requests::Challenge_challengeBoss, chPvpBoss},
    {requests::Challenge_getReward, getPvpAward},
};

}  // namespace
}  // namespace replies
