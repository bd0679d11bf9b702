/*
 * Keeps the two line-ups, the formation and the gundam formation, in step with the server, and
 * takes in other players' formations. Whole line-ups arrive by data key; joins and changes are
 * applied from the request's arguments once the server has accepted them.
 */
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/user/UserModel.h"
#include "network/Replies.h"
#include "network/requests/HeroRequests.h"

namespace replies {

void updateLineUpLocks() {
    // Both models get the level that the user model holds now, so a new level must be stored there
    // before this is called.
    models()->getFormationModel()->updateLockStatus(player()->getUserLv());
    models()->getGundamEFModel()->updateLockStatusByLv(player()->getUserLv());
}

namespace {

void formations(JsonView, JsonView value) { models()->getFormationModel()->parseFomations(value); }
void gundamFormation(JsonView, JsonView value) { models()->getGundamEFModel()->parseFomations(value); }
void otherFormation(JsonView, JsonView value) {
    // Also passes the time of the reply that brought the formation.
    models()->getOtherFormationModel()->parseOtherFomations(value, lastResponseTime());
}

// This and the next three ignore the reply's data: what was asked for is what the model carries
// out.
void joinFormation(JsonView args, JsonView) { models()->getFormationModel()->joinFormation(args); }
void changeFormation(JsonView args, JsonView) { models()->getFormationModel()->changeFormation(args); }
void joinGundamFormation(JsonView args, JsonView) { models()->getGundamEFModel()->joinFormation(args); }
void changeGundamFormation(JsonView args, JsonView) { models()->getGundamEFModel()->changeFormation(args); }

const DataKeyRows kDataKeys{
    {"formations", formations},
    {"gundamFormation", gundamFormation},
    {"otherFormation", otherFormation},
};

const RequestRows kRequests{
    {requests::Formation_join, joinFormation},
    {requests::Formation_change, changeFormation},
    {requests::Formation_joinMaster, joinGundamFormation},
    {requests::Formation_changeMaster, changeGundamFormation},
};

}  // namespace
}  // namespace replies
