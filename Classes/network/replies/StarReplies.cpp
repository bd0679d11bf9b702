#include "model/stars/StarsModel.h"
#include "network/Replies.h"

namespace replies {
namespace {

StarsModel* model() { return models()->getStarsModel(); }

void starGetStars(JsonView, JsonView data) { model()->onStarGetStars(data["stars"]); }
void starGetStarUser(JsonView, JsonView data) { model()->onStarGetStarUser(data); }
void starLvUp(JsonView, JsonView data) { model()->onStarLvUp(data["star"]); }
void starAutoLvUp(JsonView, JsonView data) { model()->onStarAutoLvUp(data["star"]); }
void starInlay(JsonView, JsonView) { model()->onStarInlay(); }
void starRemoveStars(JsonView, JsonView data) { model()->onStarRemove(data["stars"]); }

void starDecompose(JsonView args, JsonView) {
    model()->onStarDecompose(args["ids"]);
    showDrops(args);
}

const RequestRows kRequests{
    {"Star_getStars", starGetStars},   {"Star_getStarUser", starGetStarUser},
    {"Star_lvUp", starLvUp},           {"Star_autoLvUp", starAutoLvUp},
    {"Star_inlay", starInlay},         {"Star_remove", starRemoveStars},
    {"Star_decompose", starDecompose},
};

}  // namespace
}  // namespace replies
