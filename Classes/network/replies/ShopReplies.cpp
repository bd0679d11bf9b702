/*
 * Feeds mall, card draw, activity award and wish replies into the models. kDataKeys pairs a key of
 * the reply data with the handler for its value, while kRequests pairs a request with the handler
 * for its reply. Handlers take the request's arguments first and the JSON second; several need
 * both, as when a purchase is looked up by the id that was asked for. Where awards are due,
 * showDrops or removeDrops gets those same arguments.
 */
#include "model/activeness/ActivenessModel.h"
#include "model/activity/ActivityModel.h"
#include "model/avatar/AvatarModel.h"
#include "model/drop/DropModel.h"
#include "model/item/ItemModel.h"
#include "model/loginreward/LoginRewardModel.h"
#include "model/lottery/LotteryModel.h"
#include "model/mall/MallModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/prize/PrizeModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/wish/WishModel.h"
#include "network/Replies.h"
#include "network/requests/ShopRequests.h"

namespace replies {
namespace {

void products(JsonView, JsonView list) { models()->getMallModel()->parseProducts(list); }
void activeness(JsonView, JsonView state) { models()->getActivenessModel()->parseActiveness(state); }
void loginAward(JsonView, JsonView state) { models()->getLoginRewardModel()->ParseActivityInfo(state); }
void cards(JsonView, JsonView list) { models()->getLotteryModel()->updateCards(list); }
void activityGetChargeAward(JsonView, JsonView list) { models()->getActivityModel()->parseInfo(list); }
void soulExchange(JsonView, JsonView state) { models()->getActivityModel()->parseSoulExchange(state); }

// The ten-draw is marked paid only when the request had a true cost and that type; a free draw or
// another type leaves the mark as it was.
void card(JsonView args, JsonView state) {
    LotteryModel* lottery = models()->getLotteryModel();
    auto* tenDraw = lottery->getCardInfoByType(card::kTenDraw);
    if (tenDraw && args["cost"].asBool() && args["type"].asUInt() == card::kTenDraw) tenDraw->setIsPaid(true);
    lottery->updateCard(state);
    logEvent("Card", "draw");
}

// An opened box shows what it gave in the award popup.
void getActivenessAward(JsonView args, JsonView reward) {
    DropModel* shown = models()->getDropModel();
    // Taken from the request, this id files each drop below, and the popup check at the end asks
    // for the same one.
    const unsigned uuid = args["uuid"].asUInt();
    // A coin value of 500 adds 500 to the player and a 500 coin drop to the popup list; without
    // the key neither happens.
    if (reward.has("coin")) {
        player()->changeCoins(reward["coin"].asInt64());
        shown->addDrop(drop::Drop::createCoin(reward["coin"].asUInt64()), uuid);
    }
    if (reward.has("point")) {
        player()->changePoints(reward["point"].asInt());
        shown->addDrop(drop::Drop::createPoint(reward["point"].asUInt()), uuid);
    }
    ItemModel* bag = models()->getItemModel();
    for (JsonView json : reward["items"].elements()) {
        // An entry for which parseItem gives null is skipped, so it changes no count and shows no
        // drop.
        if (auto* stack = bag->parseItem(json)) {
            bag->changeItemNumByID(stack->getItemId(), static_cast<int>(stack->getNum()));
            shown->addDrop(drop::Drop::create(item::ItemInfo::create(stack->getItemId(), stack->getNum())), uuid);
        }
    }
    models()->getActivenessModel()->onGetAwardComplete(args["point"].asUInt());
    if (shown->hasDropArray(uuid)) showDrops(args);
}

// Only a dress gets an award popup, and is put on at once.
void productBuy(JsonView args, JsonView) {
    // The reference is held to the end because sold and the price are read after calls into other
    // models.
    RefPtr<mall::ProductInfo> product = models()->getMallModel()->getProductById(args["id"].asUInt());
    if (!product) {
        logWarning("the bought product {} is not in the mall", args["id"].asUInt());
        return removeDrops(args);
    }
    mall::ProductBase* sold = product->getBaseInfo();
    if (sold->getType() == mall::kProductTypeAvatar) {
        // The dress has to be in the avatar model by now, as nothing here adds it; if it is
        // missing, the popup is still asked for.
        auto* dress = models()->getAvatarModel()->getAvatarInfoById(sold->getItemId());
        if (dress) {
            models()->getWarriorModel()->dressUp(dress->getBaseInfo(), false);
        } else {
            logWarning("the bought dress {} is not owned", sold->getItemId());
        }
        showDrops(args);
    } else {
        removeDrops(args);
    }
    // Reached by dresses and other products alike, but not when the product was unknown.
    AnalyticsManager::sharedAnalyticsManager()->purchaseItem(sold->getProductName(), args["num"].asInt(),
                                                             product->getPrice());
}

void activityGetAward(JsonView, JsonView data) {
    models()->getPrizeModel()->parsePrize(data["award"]);
    logEvent("Activity", "award");
}

// The reply's data is not read: the request's own argument tells the prize model which prize was
// drawn.
void activityTLoginAward(JsonView args, JsonView) {
    models()->getPrizeModel()->onTLoginPrizeDrawn(args["d"].asUInt());
    showDrops(args);
    logEvent("Activity", "loginAward");
}

void activityLvUpAward(JsonView args, JsonView) {
    models()->getPrizeModel()->onLevelPrizeDrawn(args["lv"].asUInt());
    showDrops(args);
    logEvent("Activity", "levelAward");
}

void getWishes(JsonView args, JsonView data) { models()->getWishModel()->wishesGet(args, data); }
void doWish(JsonView args, JsonView data) { models()->getWishModel()->doWishComplete(args, data); }

const DataKeyRows kDataKeys{
    {"products", products},
    {"activeness", activeness},
    {"actvns_reward", getActivenessAward},
    {"loginAward", loginAward},
    {"cards", cards},
    {"card", card},
    {"activities", activityGetChargeAward},
    {"soulExchange", soulExchange},
};

const RequestRows kRequests{
    {requests::Mall_buy, productBuy},
    // The day's reel shows the award; no screen is to show it again.
    {requests::Activity_loginAward, removeDrops},
    {requests::Activity_getAward, activityGetAward},
    {requests::Activity_tLoginAward, activityTLoginAward},
    {requests::Activity_lvUpAward, activityLvUpAward},
    {requests::Wish_get, getWishes},
    {requests::Wish_wish, doWish},
};

}  // namespace
}  // namespace replies
