/*
 * Passes star replies to the stars model, which does the work; the table at the end picks the
 * handler by request. Handlers differ in what they hand over: a stars list, a single star, the
 * whole data or nothing.
 */
#include "model/stars/StarsModel.h"
#include "network/Replies.h"
#include "network/requests/GearRequests.h"

namespace replies {
namespace {

StarsModel* model() { return models()->getStarsModel(); }

void starGetStars(JsonView, JsonView data) { model()->onStarGetStars(data["stars"]); }
void starGetStarUser(JsonView, JsonView data) { model()->onStarGetStarUser(data); }
void starLvUp(JsonView, JsonView data) { model()->onStarLvUp(data["star"]); }
void starAutoLvUp(JsonView, JsonView data) { model()->onStarAutoLvUp(data["star"]); }
void starInlay(JsonView, JsonView) { model()->onStarInlay(); }
void starRemoveStars(JsonView, JsonView data) { model()->onStarRemove(data["stars"]); }

// The reply's data is ignored here; the model is told which stars were broken up by the ids of the
// request.
void starDecompose(JsonView args, JsonView) {
    model()->onStarDecompose(args["ids"]);
    showDrops(args);
}

const RequestRows kRequests{
    {requests::Star_getStars, starGetStars},   {requests::Star_getStarUser, starGetStarUser},
    {requests::Star_lvUp, starLvUp},           {requests::Star_autoLvUp, starAutoLvUp},
    {requests::Star_inlay, starInlay},         {requests::Star_remove, starRemoveStars},
    {requests::Star_decompose, starDecompose},
};

}  // namespace
}  // namespace replies
