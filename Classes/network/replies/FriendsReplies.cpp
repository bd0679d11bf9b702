/*
 * Applies the replies about friends: lists, requests, gifts, mails and the team dungeon. Most
 * handlers make one call on the friends model, and those that bring awards then ask for the popup.
 * The dungeon battles also touch the bag, the daily activeness and the battle scene, and meet in
 * applyDungeonBattle(). Error handlers replace the default tip, so they call showTip() themselves.
 */
#include "model/config/ConfigModel.h"
#include "model/friends/FriendsModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "network/Replies.h"
#include "network/requests/SocialRequests.h"

namespace replies {
namespace {

// Settlement kinds of the team dungeon's battles.
constexpr int kFirstClear = 6, kSkippableOnlyWithVip = 8, kSkippable = 0;

FriendsModel* friendsModel() { return models()->getFriendsModel(); }

void friendRecommend(JsonView, JsonView data) { friendsModel()->parseRecommend(data["strangers"]); }
void friendSearch(JsonView, JsonView data) { friendsModel()->parseFound(data["stranger"]); }

void friendAccept(JsonView args, JsonView data) {
    // The arguments tell whose request to drop, and the reply brings the full record of the new
    // friend.
    friendsModel()->removeRequest(args["targetId"].asUInt());
    friendsModel()->addFriend(data["friend"]);
}

void friendGetRequests(JsonView, JsonView data) { friendsModel()->parseRequests(data["friendRequests"]); }
// Gets the whole data, unlike friendGetRequests(), which passes the list of requests alone.
void friendGetNewRequest(JsonView, JsonView data) { friendsModel()->requestsCountGot(data); }
void friendGetFriends(JsonView, JsonView data) { friendsModel()->parseFriends(data["friends"]); }
void friendDungeon(JsonView, JsonView data) { friendsModel()->parseDungeon(data["friendDungeon"]); }
void friendGetReward(JsonView, JsonView data) { friendsModel()->parseHelpRewardList(data["dungeonRewards"]); }
void friendRewardNum(JsonView, JsonView data) { friendsModel()->setHelpRewardsCount(data["newReward"]); }
void friendSendRequest(JsonView args, JsonView) { friendsModel()->requestSent(args); }
void friendRefuse(JsonView args, JsonView) { friendsModel()->removeRequest(args["targetId"].asUInt()); }
void friendRefuseAll(JsonView, JsonView) { friendsModel()->clearRequest(); }
// Takes no ids from the arguments; the model itself has to know which friends were chosen.
void friendDeleteFriend(JsonView, JsonView) { friendsModel()->removeFriends(); }
void friendSendMail(JsonView, JsonView) { friendsModel()->msgSent(); }
void friendSendGift(JsonView args, JsonView) { friendsModel()->giftSent(args); }
void friendsOneKeySendGift(JsonView, JsonView) { friendsModel()->giftOneKeySent(); }
void friendResetDungeon(JsonView args, JsonView) { friendsModel()->resetDungeon(args); }

void friendReward(JsonView args, JsonView) {
    // The reward leaves the model's list before its awards are shown. Granting them is not done
    // here.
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
    // Discards the awards filed for this request, so that they do not wait for a popup that never
    // comes.
    removeDrops(args);
}

void applyDungeonBattle(JsonView args, JsonView data, bool hero) {
    FriendsModel* friends = friendsModel();
    // Read before parseDungeon() applies the reply, because it has to tell the state before this
    // battle.
    const unsigned clearedBefore = friends->getDungeon()->getMaxClear();
    // The battle fought is the one that the run stood at; a hero run's request does not say it.
    const unsigned progress =
        args.has("progress") ? args["progress"].asUInt() : friends->getDungeon()->getOngoingProgress();
    // Everything that describes the battle just fought, such as its progress, must be read above
    // this line.
    friends->parseDungeon(data["friendDungeon"]);
    ItemModel* bag = models()->getItemModel();
    // The buff items chosen for the battle are spent now: two of an item change the bag by -2. The
    // choice is emptied only after the loop, and must be, or the next battle would deduct the same
    // items again.
    for (const auto& [item, count] : friends->getBuffItemNum()) bag->changeItemNumByID(item, -static_cast<int>(count));
    friends->setBuffItemNum({});
    friends->updateBattleName(args["id"].asUInt(), progress, hero);
    const unsigned cleared = hero ? friends->getDungeon()->getMaxHeroClear() : clearedBefore;
    // In a run that is not a hero run, with 3 as the highest dungeon cleared, id 4 gives 3 < 4 and
    // counts as a first clear, while id 2 does not. A repeated dungeon then depends on the VIP
    // level: below the configured minimum the kind is 8, from the minimum on it is 0.
    if (cleared < args["id"].asUInt()) {
        startBattle(kFirstClear);
    } else {
        startBattle(player()->getVipLevel() < configUInt("SKIP_BATTLE_MIN_VIP") ? kSkippableOnlyWithVip : kSkippable);
    }
    // Needs the awards to be in the drop model already, which is why the callers apply "drops"
    // first.
    showDrops(args);
}

// Both are sent with auto-save off, so their gains are applied here.
void friendGo(JsonView args, JsonView data) {
    applyDataKey("drops", args, data["drops"]);
    // The handler is registered as "activeness", but the reply carries its value as "dailyWork",
    // so it is passed by hand. Either call does nothing when its member is absent.
    applyDataKey("activeness", args, data["dailyWork"]);
    applyDungeonBattle(args, data, false);
}

void friendHeroGo(JsonView args, JsonView data) {
    applyDataKey("drops", args, data["drops"]);
    applyDataKey("activeness", args, data["dailyWork"]);
    applyDungeonBattle(args, data, true);
}

void friendHeroRush(JsonView args, JsonView data) {
    // As in friendGo(), the gains are applied by hand, but a rush starts no battle and goes
    // straight to the popup.
    applyDataKey("activeness", args, data["dailyWork"]);
    applyDataKey("drops", args, data["drops"]);
    friendsModel()->parseDungeonRush(data["friendDungeon"]);
    showDrops(args);
}

// The friend, or his warrior, is gone: the team forgets him and the list is fetched again.
void friendsGone(JsonView record, JsonView reply) {
    showTip(record, reply);
    // The selection is cleared before the new list is requested, so the team does not hold on to
    // the friend in the meantime.
    friendsModel()->selectFriend(nullptr);
    httpClient()->getFriends();
}

void friendsGiftFull(JsonView record, JsonView reply) {
    showTip(record, reply);
    // An error handler gets the whole record, so the request's arguments have to be taken out of
    // "a".
    friendsModel()->friendGiftFull(record["a"]);
}

const RequestRows kRequests{
    {requests::Friend_recommend, friendRecommend},
    {requests::Friend_search, friendSearch},
    {requests::Friend_accept, friendAccept},
    {requests::Friend_getRequests, friendGetRequests},
    {requests::Friend_getNewRequest, friendGetNewRequest},
    {requests::Friend_getFriends, friendGetFriends},
    {requests::Friend_dungeon, friendDungeon},
    {requests::Friend_getReward, friendGetReward},
    {requests::Friend_getNewReward, friendRewardNum},
    {requests::Friend_sendRequest, friendSendRequest},
    {requests::Friend_refuse, friendRefuse},
    {requests::Friend_refuseAll, friendRefuseAll},
    {requests::Friend_deleteFriends, friendDeleteFriend},
    {requests::Friend_sendMail, friendSendMail},
    {requests::Friend_sendGift, friendSendGift},
    {requests::Friend_sendGiftAll, friendsOneKeySendGift},
    {requests::Friend_resetDungeon, friendResetDungeon},
    {requests::Friend_reward, friendReward},
    {requests::Friend_rewardAll, friendRewardAll},
    {requests::Friend_rush, friendRush},
    {requests::Friend_receiveGiftAll, friendsOneKeyReceiveGift},
    {requests::Friend_receiveGift, friendReceiveGift},
    {requests::Friend_go, friendGo},
    {requests::Friend_hGo, friendHeroGo},
    {requests::Friend_hRush, friendHeroRush},
};

// Two codes share friendsGone(), as both call for the same repair.
const ErrorRows kErrors{
    {"4402", friendsGone},
    {"4312", friendsGone},
    {"4416", friendsGiftFull},
};

}  // namespace
}  // namespace replies
