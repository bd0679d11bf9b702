/*
 * Caches the player's friends, recommendations, requests and help rewards, and announces changes
 * by events. The sync methods post at once when the list is held and otherwise ask the server; the
 * parse methods store the reply, mark the list as held and post. Once a request is confirmed,
 * other methods edit the held records, so that screens update without a new download. What can be
 * done with gifts is not stored but worked out from time stamps and the server's clock.
 */
#include "model/friends/FriendsModel.h"

#include <utility>
#include <vector>

#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/user/UserModel.h"
#include "model/user/Vip.h"
#include "network/HttpClient.h"
#include "utils/Counts.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace friends;

namespace {

// Whether a cool-down that began at `since` is over.
bool cooledDown(unsigned since, const char* key) { return since + configUInt(key) < serverTime(); }

// Builds one record per element, in the order of the reply. The returned reference keeps the array
// alive once the local list is gone.
template <class Record>
RefPtr<engine::Array> parseList(JsonView list) {
    ArrayOf<Record> records;
    for (JsonView json : list.elements()) {
        auto* record = Record::create();
        record->parse(json);
        records.add(record);
    }
    return records.get();
}

}  // namespace

bool FriendsModel::init() {
    loadDungeonTables();
    return Model::init();
}

void FriendsModel::reset() {
    Model::reset();
    m_dungeon->setFlag(false);
    // Without this mark the next syncRecommend asks the server again, even inside the cool-down.
    m_recommendSynced = false;
}

void FriendsModel::syncFriends() {
    if (m_friendsSynced) return postFriendsGot();
    httpClient()->getFriends();
}

void FriendsModel::syncRecommend() {
    // The held list expires with its cool-down, and the bound is strict: for a list got at 1000
    // with a cool-down of 60, time 1060 still shows it and 1061 fetches a new one.
    if (cooledDown(m_recommendTime, "FRIENDS_RECOMMEND_CD")) m_recommendSynced = false;
    if (m_recommendSynced) return postNotification(kFriendsRecommend);
    httpClient()->recommendFriend();
}

void FriendsModel::syncRequests() {
    if (m_requestsSynced) return postNotification(kFriendsRequests);
    httpClient()->getFriendRequests();
}

void FriendsModel::refreshFriendsIfNeeded() {
    if (cooledDown(m_friendsRefreshTime, "FRIENDS_REFRESH_CD")) return httpClient()->getFriends();
    const unsigned left = remaining(m_friendsRefreshTime + configUInt("FRIENDS_REFRESH_CD"), serverTime());
    prompts::tip(localText("FriendRefreshCD%u", left));
}

void FriendsModel::getFriendHelpRewardList() {
    // The list is fetched only after setHelpRewardsCount has seen the count grow or while it is
    // otherwise marked dirty; parseHelpRewardList clears the mark.
    if (m_rewardsIsDirty) httpClient()->getFriendHelpRewardList();
}

void FriendsModel::getFriendHelpRewardNum() {
    if (cooledDown(m_rewardCountTime, "FRIENDS_REWARD_CD")) httpClient()->getFriendHelpRewardNum();
}

// Only sends the ids. The marked friends stay in m_removeFriends, where removeFriends needs them
// to take the same ones out of the held list.
void FriendsModel::removeFriendsServer() {
    if (!m_removeFriends) return;
    std::vector<unsigned> ids;
    for (FriendInfo* marked : ArrayOf<FriendInfo>(m_removeFriends)) ids.push_back(marked->getFriendID());
    httpClient()->deleteFriend(ids);
}

void FriendsModel::postFriendsGot() {
    // Posted twice, for observers of this model and for those of the global events.
    postNotification(kFriendsGet);
    globalEvents()->postNotification(kFriendsGet);
}

void FriendsModel::parseFriends(JsonView list) {
    m_friends = parseList<FriendInfo>(list);
    friendList().sort([](FriendInfo* a, FriendInfo* b) { return a->getLevel() > b->getLevel(); });
    // Must be tested before the mark is set below: the first load does not start the cool-down, so
    // the player can refresh right after it, while each later load does.
    if (m_friendsSynced) m_friendsRefreshTime = serverTime();
    m_friendsSynced = true;
    postFriendsGot();
}

void FriendsModel::parseRecommend(JsonView list) {
    m_recommends = parseList<FriendBasic>(list);
    m_recommendTime = serverTime();
    m_recommendSynced = true;
    postNotification(kFriendsRecommend);
}

void FriendsModel::parseRequests(JsonView list) {
    m_requests = parseList<FriendBasic>(list);
    m_requestsSynced = true;
    // The list's own size replaces the count reported earlier, and the new-request event goes out
    // only if the two differ.
    if (m_requests->count() != m_requestsCount) {
        m_requestsCount = m_requests->count();
        postNotification(kFriendsNewRequest);
    }
    postNotification(kFriendsRequests);
}

// Each search finds its own player: nothing of the one before stays, and a reply without a player's id finds none.
void FriendsModel::parseFound(JsonView json) {
    m_found = nullptr;
    if (!json.has("fid") || json["fid"].asUInt() == 0) return;
    m_found = FriendBasic::create();
    m_found->parse(json);
}

void FriendsModel::requestsCountGot(JsonView data) {
    // Without "new" the count falls back to the one held, which ends the method below.
    unsigned count = data["new"].asUInt(m_requestsCount);
    if (count == m_requestsCount) return;
    m_requestsCount = count;
    // A different count means that the held list is out of date, so the next syncRequests must
    // fetch it.
    m_requestsSynced = false;
    postNotification(kFriendsNewRequest);
}

void FriendsModel::requestSent(JsonView args) {
    const unsigned id = args["targetId"].asUInt();
    for (FriendBasic* stranger : ArrayOf<FriendBasic>(m_recommends)) {
        if (stranger->getFriendID() != id) continue;
        stranger->setHasRequested(true);
        // Posted on the record, not on the model, so that just the observers of this stranger are
        // told.
        stranger->postNotification(kFriendsBasicRefresh);
    }
}

void FriendsModel::removeRequest(unsigned targetId) {
    ArrayOf<FriendBasic> requests(m_requests);
    if (auto* request = requests.find([targetId](FriendBasic* r) { return r->getFriendID() == targetId; }))
        requests.remove(request);
    // Lowered even when the request is not in the held list, since the count can be known before
    // the list is loaded. The test keeps 0 from wrapping round.
    if (m_requestsCount) --m_requestsCount;
    postNotification(kFriendsNewRequest);
    postNotification(kFriendsRequests);
}

void FriendsModel::addFriend(JsonView json) {
    auto* added = FriendInfo::create();
    added->parse(json);
    // A friend already held is left as it is, so a repeated message adds no second entry.
    if (isFriend(added->getFriendID())) return;
    if (!m_friends) m_friends = engine::Array::create();
    // Goes to the end, not to its place by level; the next parseFriends sorts the list again.
    m_friends->addObject(added);
    postFriendsGot();
}

void FriendsModel::clearRequest() {
    if (m_requests) m_requests->removeAllObjects();
    m_requestsCount = 0;
    postNotification(kFriendsNewRequest);
    postNotification(kFriendsRequests);
}

void FriendsModel::removeFriends() {
    ArrayOf<FriendInfo> marked(m_removeFriends);
    friendList().removeIf([&](FriendInfo* held) {
        // Compared by id, since a list parsed after the marking holds new objects for the same
        // friends. Each match also leaves the marked list, so one mark removes one friend.
        FriendInfo* match = marked.find([held](FriendInfo* m) { return m->getFriendID() == held->getFriendID(); });
        if (match) marked.remove(match);
        return match != nullptr;
    });
    postNotification(kFriendsGet);
}

void FriendsModel::giftReceived(JsonView args) {
    // Holds the awards while the event below hands the first of them to the observers.
    RefPtr<engine::Array> awards = models()->getDropModel()->getDropArray(args["uuid"].asUInt());
    engine::Object* award = awards ? awards->objectAtIndex(0) : nullptr;
    if (FriendInfo* giver = getFriendInfoById(args["friendId"].asUInt())) {
        // With a state other than 0, getGiftState no longer reports the gift as waiting and goes
        // on to the sent and collected cases.
        giver->setGiftState(1);
        giver->postNotification(kFriendsStatusRefresh, award);
    }
    postNotification(kFriendsGiftsChanged);
}

void FriendsModel::giftOneKeyReceived(JsonView) {
    for (FriendInfo* each : friendList()) {
        // Friends without a gift today are set too, but getGiftState still does not show them as
        // collected, because that also needs a receive time from today.
        each->setGiftState(1);
        each->postNotification(kFriendsStatusRefresh);
    }
    postNotification(kFriendsGiftsChanged);
}

void FriendsModel::giftSent(JsonView args) {
    if (FriendInfo* receiver = getFriendInfoById(args["friendId"].asUInt())) {
        // Server time, because getGiftState compares it with the start of the server's day.
        receiver->setPresentTs(serverTime());
        receiver->postNotification(kFriendsStatusRefresh);
    }
    postNotification(kFriendsGiftsChanged);
}

void FriendsModel::giftOneKeySent() {
    for (FriendInfo* each : friendList()) {
        each->setPresentTs(serverTime());
        each->postNotification(kFriendsStatusRefresh);
    }
    postNotification(kFriendsGiftsChanged);
}

void FriendsModel::friendGiftFull(JsonView args) {
    const unsigned id = args["friendId"].asUInt();
    for (FriendInfo* each : friendList()) {
        if (each->getFriendID() != id) continue;
        // Stamped as after a sent gift, so that canOneKeySent stops counting this friend for
        // today.
        each->setPresentTs(serverTime());
        each->postNotification(kFriendsStatusRefresh);
    }
}

void FriendsModel::msgSent() { m_msgTime = serverTime(); }

void FriendsModel::setHelpRewardsCount(JsonView count) {
    const unsigned rewards = count.asUInt();
    m_rewardCountTime = serverTime();
    // Only the list itself makes it clean again.
    if (m_rewardsCount < rewards) m_rewardsIsDirty = true;
    // Stored after the comparison, which needs the old count: going from 3 to 5 makes the list
    // dirty, from 5 to 3 does not.
    m_rewardsCount = rewards;
    postNotification(kHelpRewardsCountUpdata);
}

void FriendsModel::parseHelpRewardList(JsonView list) {
    m_friendRewards = parseList<FriendRewardInfo>(list);
    m_rewardsIsDirty = false;
    postNotification(kHelpRewardsRefresh);
}

// Only announces a removal; removeFriendRewardById changes the list and the count.
void FriendsModel::removeFriendReward() { postNotification(kHelpRewardsRemoveOne); }

void FriendsModel::removeFriendRewardById(unsigned friendId) {
    ArrayOf<FriendRewardInfo> rewards(m_friendRewards);
    auto* reward = rewards.find([friendId](FriendRewardInfo* r) { return r->getFriendID() == friendId; });
    if (!m_friendRewards || !reward) return;
    rewards.remove(reward);
    if (m_rewardsCount) --m_rewardsCount;
    postNotification(kHelpRewardsRefresh);
}

void FriendsModel::removeAllFriendRewards() {
    if (!m_friendRewards) return;
    m_friendRewards->removeAllObjects();
    m_rewardsCount = 0;
    postNotification(kHelpRewardsRefresh);
}

// The order of the tests decides: a waiting gift hides one already sent, and a sent gift hides a
// collected one. With the day starting at 1000, a gift received at 1200 in state 0 reads as
// arrived. In state 1 it reads as sent if the player gave at 1100, or as collected if the player
// last gave at 900. A gift sent exactly at 1000 counts for today, one received then does not.
GiftState FriendsModel::getGiftState(const FriendInfo* friendInfo) const {
    const unsigned dayStart = TimeUtil::getStartTimeOfToday(serverTime());
    if (friendInfo->getGiftState() == 0 && friendInfo->getReceiveTs() > dayStart) return kGiftStateArrived;
    if (friendInfo->getPresentTs() >= dayStart) return kGiftStateSent;
    if (friendInfo->getReceiveTs() > dayStart) return kGiftStateCollected;
    return kGiftStateNone;
}

void FriendsModel::sortByGift(const ArrayOf<FriendInfo>& from, engine::Array* out) const {
    if (!out) return;
    // Emptied before `from` is read, so `out` must not be the array behind `from`.
    out->removeAllObjects();
    // Each friend's state is reckoned once, since it reads the day's start off the clock.
    std::vector<std::pair<FriendInfo*, GiftState>> states;
    for (FriendInfo* each : from) states.emplace_back(each, getGiftState(each));
    // One pass per state, so friends in the same state keep their order from `from`. Waiting gifts
    // come first and friends already given to come last.
    for (GiftState state : {kGiftStateArrived, kGiftStateCollected, kGiftStateNone, kGiftStateSent}) {
        for (const auto& [each, its] : states) {
            if (its == state) out->addObject(each);
        }
    }
}

void FriendsModel::getFriends(engine::Array* out) const { sortByGift(friendList(), out); }

void FriendsModel::getRequests(engine::Array* out) const {
    if (!out) return;
    out->removeAllObjects();
    if (m_requests) out->addObjectsFromArray(m_requests);
}

void FriendsModel::getRecommend(engine::Array* out) const {
    if (!out) return;
    out->removeAllObjects();
    for (FriendBasic* stranger : ArrayOf<FriendBasic>(m_recommends)) {
        // A stranger may have become a friend since the recommendations were fetched.
        if (!isFriend(stranger->getFriendID())) out->addObject(stranger);
    }
}

engine::Array* FriendsModel::getAllFriends() const { return m_friends ? m_friends->copy() : nullptr; }

FriendInfo* FriendsModel::getFriendInfoById(unsigned id) const {
    if (!m_friends) return nullptr;
    return friendList().find([id](FriendInfo* each) { return each->getFriendID() == id; });
}

bool FriendsModel::isFriendsFull() const {
    // VIP level 0 uses the row of level 1.
    user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(std::max<unsigned>(player()->getVipLevel(), 1));
    if (!vip) {
        logWarning("VIP level {} has no row", player()->getVipLevel());
        // Without a row there is no limit to compare with, so the list counts as not full.
        return false;
    }
    // A negative limit is raised to 0 before the cast, since -1 would turn into a huge unsigned
    // number. A limit of 0 reads as full even with no friends.
    return getFriendsCount() >= static_cast<unsigned>(std::max(vip->getFriendsMax(), 0));
}

bool FriendsModel::canOneKeyReceived() const {
    return friendList().find([this](FriendInfo* each) { return getGiftState(each) == kGiftStateArrived; });
}

bool FriendsModel::canOneKeySent() const {
    return friendList().find([this](FriendInfo* each) {
        GiftState state = getGiftState(each);
        // A friend whose gift still waits is not counted here; collecting it first reveals whether
        // one was sent today.
        return state == kGiftStateNone || state == kGiftStateCollected;
    });
}

unsigned FriendsModel::getMsgCD() const {
    // Counts from the last msgSent: with a cool-down of 30, a message sent at 1000 leaves 20 at
    // time 1010.
    return remaining(m_msgTime + configUInt("FRIENDS_MESSAGE_CD"), serverTime());
}
