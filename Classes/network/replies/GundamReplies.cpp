#include "model/gundam/GundamModel.h"
#include "network/Replies.h"

namespace replies {
namespace {

GundamModel* model() { return models()->getGundamModel(); }

void gundams(JsonView, JsonView value) { model()->parseGundams(value); }
void gundamFrags(JsonView, JsonView value) { model()->parseGundamFrags(value); }

void equipGundam(JsonView, JsonView) { model()->equipedGundam(); }
void inforGundam(JsonView, JsonView) { model()->informatedGundam(); }
void enhanceGundam(JsonView, JsonView data) { model()->updateGundam(data["gundam"]); }

void promoteGundam(JsonView, JsonView data) {
    model()->updateGundam(data["gundam"]);
    model()->removeGundams(data["gundams_del"]);
}

void composeGundam(JsonView args, JsonView data) {
    model()->updateGundamFrag(data["piece_change"]);
    showDrops(args);
}

void decomposeGundam(JsonView args, JsonView) {
    model()->removeGundams(args["ids"]);
    showDrops(args);
}

const DataKeyRows kDataKeys{{"gundams", gundams}, {"gundamPieces", gundamFrags}};

const RequestRows kRequests{
    {"Formation_gundam", equipGundam},     {"Formation_gundamInfor", inforGundam}, {"Gundam_strengthen", enhanceGundam},
    {"Gundam_auto", enhanceGundam},        {"Gundam_refine", promoteGundam},       {"Gundam_inlay", promoteGundam},
    {"Gundam_decompose", decomposeGundam}, {"GundamPiece_compose", composeGundam},
};

}  // namespace
}  // namespace replies
