/*
 * Passes gundam lists, pieces and the results of gundam requests to the gundam model. Two data
 * keys carry whole lists, while the request handlers apply the change that one action made.
 */
#include "model/gundam/GundamModel.h"
#include "network/Replies.h"
#include "network/requests/GearRequests.h"
#include "network/requests/HeroRequests.h"

namespace replies {
namespace {

GundamModel* model() { return models()->getGundamModel(); }

void gundams(JsonView, JsonView value) { model()->parseGundams(value); }
void gundamFrags(JsonView, JsonView value) { model()->parseGundamFrags(value); }

void equipGundam(JsonView, JsonView) { model()->equipedGundam(); }
void inforGundam(JsonView, JsonView) { model()->informatedGundam(); }
// Serves both Gundam_strengthen and Gundam_auto, whose replies carry the changed gundam under the
// same key.
void enhanceGundam(JsonView, JsonView data) { model()->updateGundam(data["gundam"]); }

// Updates the improved gundam first, then removes those the reply lists under gundams_del.
void promoteGundam(JsonView, JsonView data) {
    model()->updateGundam(data["gundam"]);
    model()->removeGundams(data["gundams_del"]);
}

void composeGundam(JsonView args, JsonView data) {
    model()->updateGundamFrag(data["piece_change"]);
    showDrops(args);
}

// The removed ids come from the request, as the reply isn't read.
void decomposeGundam(JsonView args, JsonView) {
    model()->removeGundams(args["ids"]);
    showDrops(args);
}

const DataKeyRows kDataKeys{{"gundams", gundams}, {"gundamPieces", gundamFrags}};

const RequestRows kRequests{
    {requests::Formation_gundam, equipGundam},     {requests::Formation_gundamInfor, inforGundam},
    {requests::Gundam_strengthen, enhanceGundam},  {requests::Gundam_auto, enhanceGundam},
    {requests::Gundam_refine, promoteGundam},      {requests::Gundam_inlay, promoteGundam},
    {requests::Gundam_decompose, decomposeGundam}, {requests::GundamPiece_compose, composeGundam},
};

}  // namespace
}  // namespace replies
