#include "model/config/ConfigModel.h"
#include "model/friends/FriendsModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "network/Replies.h"

namespace replies {
namespace {

// Settlement kinds of the team dungeon's battles.
constexpr int kFirstClear = 6, kSkippableOnlyWithVip = 8, kSkippable = 0;

FriendsModel* friendsModel() { return models()->getFriendsModel(); }

void friendRecommend(JsonView, JsonView data) { friendsModel()->parseRecommend(data["strangers"]); }
void friendSearch(JsonView, JsonView data) { friendsModel()->parseFound(data["stranger"]); }

void friendAccept(JsonView args, JsonView data) {
    friendsModel()->removeRequest(args["targetId"].asUInt());
    friendsModel()->addFriend(data["friend"]);
}

void friendGetRequests(JsonView, JsonView data) { friendsModel()->parseRequests(data["friendRequests"]); }
void friendGetNewRequest(JsonView, JsonView data) { friendsModel()->requestsCountGot(data); }
void friendGetFriends(JsonView, JsonView data) { friendsModel()->parseFriends(data["friends"]); }
void friendDungeon(JsonView, JsonView data) { friendsModel()->parseDungeon(data["friendDungeon"]); }
void friendGetReward(JsonView, JsonView data) { friendsModel()->parseHelpRewardList(data["dungeonRewards"]); }
void friendRewardNum(JsonView, JsonView data) { friendsModel()->setHelpRewardsCount(data["newReward"]); }
void friendSendRequest(JsonView args, JsonView) { friendsModel()->requestSent(args); }
void friendRefuse(JsonView args, JsonView) { friendsModel()->removeRequest(args["targetId"].asUInt()); }
void friendRefuseAll(JsonView, JsonView) { friendsModel()->clearRequest(); }
void friendDeleteFriend(JsonView, JsonView) { friendsModel()->removeFriends(); }
void friendSendMail(JsonView, JsonView) { friendsModel()->msgSent(); }
void friendSendGift(JsonView args, JsonView) { friendsModel()->giftSent(args); }
void friendsOneKeySendGift(JsonView, JsonView) { friendsModel()->giftOneKeySent(); }
void friendResetDungeon(JsonView args, JsonView) { friendsModel()->resetDungeon(args); }

void friendReward(JsonView args, JsonView) {
    friendsModel()->removeFriendReward();
    showDrops(args);
}

void friendRewardAll(JsonView args, JsonView) {
    friendsModel()->removeAllFriendRewards();
    showDrops(args);
}

void friendRush(JsonView args, JsonView data) {
    friendsModel()->parseDungeonRush(data["friendDungeon"]);
    showDrops(args);
}

void friendsOneKeyReceiveGift(JsonView args, JsonView) {
    friendsModel()->giftOneKeyReceived(args);
    showDrops(args);
}

// The gift travels with the friend's own event instead of a popup.
void friendReceiveGift(JsonView args, JsonView) {
    friendsModel()->giftReceived(args);
    removeDrops(args);
}

void applyDungeonBattle(JsonView args, JsonView data, bool hero) {
    FriendsModel* friends = friendsModel();
    const unsigned clearedBefore = friends->getDungeon()->getMaxClear();
    friends->parseDungeon(data["friendDungeon"]);
    ItemModel* bag = models()->getItemModel();
    for (const auto& [item, count] : friends->getBuffItemNum()) bag->changeItemNumByID(item, -static_cast<int>(count));
    friends->setBuffItemNum({});
    friends->updateBattleName(args["id"].asUInt(), args["progress"].asUInt());
    const unsigned cleared = hero ? friends->getDungeon()->getMaxHeroClear() : clearedBefore;
    if (cleared < args["id"].asUInt()) {
        startBattle(kFirstClear);
    } else {
        startBattle(player()->getVipLevel() < configUInt("SKIP_BATTLE_MIN_VIP") ? kSkippableOnlyWithVip : kSkippable);
    }
    showDrops(args);
}

// Both are sent with auto-save off, so their gains are applied here.
void friendGo(JsonView args, JsonView data) {
    applyDataKey("drops", args, data["drops"]);
    applyDataKey("activeness", args, data["dailyWork"]);
    applyDungeonBattle(args, data, false);
}

void friendHeroGo(JsonView args, JsonView data) {
    applyDataKey("drops", args, data["drops"]);
    applyDataKey("activeness", args, data["dailyWork"]);
    applyDungeonBattle(args, data, true);
}

void friendHeroRush(JsonView args, JsonView data) {
    applyDataKey("activeness", args, data["dailyWork"]);
    applyDataKey("drops", args, data["drops"]);
    friendsModel()->parseDungeonRush(data["friendDungeon"]);
    showDrops(args);
}

// The friend, or his warrior, is gone: the team forgets him and the list is fetched again.
void friendsGone(JsonView record, JsonView reply) {
    showTip(record, reply);
    friendsModel()->selectFriend(nullptr);
    httpClient()->getFriends();
}

void friendsGiftFull(JsonView record, JsonView reply) {
    showTip(record, reply);
    friendsModel()->friendGiftFull(record["a"]);
}

const RequestRows kRequests{
    {"Friend_recommend", friendRecommend},
    {"Friend_search", friendSearch},
    {"Friend_accept", friendAccept},
    {"Friend_getRequests", friendGetRequests},
    {"Friend_getNewRequest", friendGetNewRequest},
    {"Friend_getFriends", friendGetFriends},
    {"Friend_dungeon", friendDungeon},
    {"Friend_getReward", friendGetReward},
    {"Friend_getNewReward", friendRewardNum},
    {"Friend_sendRequest", friendSendRequest},
    {"Friend_refuse", friendRefuse},
    {"Friend_refuseAll", friendRefuseAll},
    {"Friend_deleteFriends", friendDeleteFriend},
    {"Friend_sendMail", friendSendMail},
    {"Friend_sendGift", friendSendGift},
    {"Friend_sendGiftAll", friendsOneKeySendGift},
    {"Friend_resetDungeon", friendResetDungeon},
    {"Friend_reward", friendReward},
    {"Friend_rewardAll", friendRewardAll},
    {"Friend_rush", friendRush},
    {"Friend_receiveGiftAll", friendsOneKeyReceiveGift},
    {"Friend_receiveGift", friendReceiveGift},
    {"Friend_go", friendGo},
    {"Friend_hGo", friendHeroGo},
    {"Friend_hRush", friendHeroRush},
};

const ErrorRows kErrors{
    {"4402", friendsGone},
    {"4312", friendsGone},
    {"4416", friendsGiftFull},
};

}  // namespace
}  // namespace replies
