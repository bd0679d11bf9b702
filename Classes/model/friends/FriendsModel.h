#pragma once

#include <map>

#include "model/friends/DungeonRecords.h"

// The player's friends, friend requests and recommended strangers, the daily gifts between friends, the help rewards
// of the team dungeon, and the team dungeon itself. It mirrors the server and applies the cool-downs before it asks
// again. Posts "friends_get" (also globally), "friends_recommend", "friends_requests", "friends_new_request",
// "help_rewards_count_updata", "help_rewards_refresh", "help_rewards_remove_one", "friends_dungeon" and
// "friends_dungeon_selected"; a friend record posts "friends_status_refresh" and "friends_basic_refresh".
class FriendsModel : public Model {
public:
    using BuffItems = std::map<unsigned, unsigned>;  // item id to the count placed

    bool init() override;
    void reset() override;

    virtual friends::Dungeon* getDungeon() const { return m_dungeon; }
    virtual friends::FriendInfo* getMsgReceiver() const { return m_msgReceiver; }
    virtual void setMsgReceiver(friends::FriendInfo* receiver) { m_msgReceiver = receiver; }
    virtual friends::ChapterInfo* getSelectedChapter() const { return m_selectedChapter; }
    virtual friends::ChapterHeroInfo* getSelectedHeroChapter() const { return m_selectedHeroChapter; }
    virtual engine::Array* getRemoveFriends() const { return m_removeFriends; }
    virtual void setRemoveFriends(engine::Array* marked) { m_removeFriends = marked; }
    virtual engine::Array* getFriendRewards() const { return m_friendRewards; }
    virtual void setFriendRewards(engine::Array* rewards) { m_friendRewards = rewards; }
    virtual friends::FriendBasic* getFound() const { return m_found; }
    virtual const BuffItems& getBuffItemNum() const { return m_buffItemNum; }
    virtual void setBuffItemNum(const BuffItems& items) { m_buffItemNum = items; }
    virtual unsigned getRequestsCount() const { return m_requestsCount; }
    virtual bool getIsInTeam() const { return m_isInTeam; }
    virtual void setIsInTeam(bool inTeam) { m_isInTeam = inTeam; }
    virtual bool getRewardsIsDirty() const { return m_rewardsIsDirty; }
    virtual void setRewardsIsDirty(bool dirty) { m_rewardsIsDirty = dirty; }
    virtual unsigned getRewardsCount() const { return m_rewardsCount; }
    virtual void setRewardsCount(unsigned count) { m_rewardsCount = count; }
    virtual const std::string& getBattleName() const { return m_battleName; }
    virtual bool getFriendsSynced() const { return m_friendsSynced; }
    virtual bool getisHero() const { return m_isHero; }
    virtual void setisHero(bool hero) { m_isHero = hero; }
    virtual unsigned getSeletePos() const { return m_seletePos; }
    virtual void setSeletePos(unsigned position) { m_seletePos = position; }

    // Each asks the server only when what it holds cannot be used.
    void syncFriends();
    void syncRecommend();
    void syncRequests();
    void refreshFriendsIfNeeded();
    void getFriendHelpRewardList();
    void getFriendHelpRewardNum();
    void removeFriendsServer();

    // Replies.
    void parseFriends(JsonView list);
    void parseRecommend(JsonView list);
    void parseRequests(JsonView list);
    void parseFound(JsonView json);
    void requestsCountGot(JsonView data);
    void requestSent(JsonView args);
    void removeRequest(unsigned targetId);
    void addFriend(JsonView json);
    void clearRequest();
    void removeFriends();
    void giftReceived(JsonView args);
    void giftOneKeyReceived(JsonView args = {});
    void giftSent(JsonView args);
    void giftOneKeySent();
    void friendGiftFull(JsonView args);
    void msgSent();
    void setHelpRewardsCount(JsonView count);
    void parseHelpRewardList(JsonView list);
    void removeFriendReward();
    void removeFriendRewardById(unsigned friendId);
    void removeAllFriendRewards();

    // Each replaces the array's content; friends by gift state 1, 3, 0, 2.
    void getFriends(engine::Array* out) const;
    void getRequests(engine::Array* out) const;
    // Those that are no friends yet.
    void getRecommend(engine::Array* out) const;
    // A new array; null before the first list.
    engine::Array* getAllFriends() const;
    friends::FriendInfo* getFriendInfoById(unsigned id) const;
    bool isFriend(unsigned id) const { return getFriendInfoById(id) != nullptr; }
    unsigned getFriendsCount() const { return m_friends ? m_friends->count() : 0; }
    bool isFriendsFull() const;
    friends::GiftState getGiftState(const friends::FriendInfo* friendInfo) const;
    bool canOneKeyReceived() const;
    bool canOneKeySent() const;
    // Seconds until another message may go.
    unsigned getMsgCD() const;

    // The team dungeon.
    void syncDungeon();
    void parseDungeon(JsonView json);
    void parseDungeonRush(JsonView json);
    void getChapters(engine::Array* out) const;
    friends::ChapterInfo* getChapterByID(unsigned id) const;
    friends::ChapterHeroInfo* getChapterHeroByID(unsigned id) const;
    void setSelectedChapter(friends::ChapterInfo* chapter);
    // None clears the assisting friend.
    void selectFriend(friends::FriendInfo* friendInfo);
    // The slot of a friend's warrior for a line-up position from 1; -1 for position 0.
    static int getFriendIndex(unsigned position) { return static_cast<int>((position + 1) / 2) - 1; }
    bool isAssistToday(const friends::FriendInfo* friendInfo) const;
    unsigned getResetRest() const;
    void friendGoAndResetIfNeeded();
    void friendGoAndResetIfNeededHero();
    // The next battle of the run; `sent` runs on its reply.
    void friendGo(Callback<JsonView, JsonView> sent = {});
    void friendGoHero(Callback<JsonView, JsonView> sent = {});
    void resetDungeon(JsonView args);
    void updateBattleName(unsigned chapterId, unsigned index, bool hero = false);

private:
    void loadDungeonTables();
    ArrayOf<friends::FriendInfo> friendList() const { return m_friends.get(); }
    void sortByGift(const ArrayOf<friends::FriendInfo>& from, engine::Array* out) const;
    void postFriendsGot();
    Json::Value allyJson() const;
    Json::Value buffJson() const;
    friends::DungeonWarrior* warriorAt(unsigned position) const;
    void noteAssist(unsigned friendId);

    RefPtr<friends::FriendInfo> m_msgReceiver;
    RefPtr<engine::Array> m_removeFriends, m_friendRewards;
    RefPtr<friends::FriendBasic> m_found;
    unsigned m_requestsCount = 0, m_rewardsCount = 0;
    bool m_rewardsIsDirty = true, m_friendsSynced = false, m_recommendSynced = false, m_requestsSynced = false;
    RefPtr<engine::Array> m_friends, m_recommends, m_requests;
    unsigned m_friendsRefreshTime = 0, m_recommendTime = 0, m_rewardCountTime = 0, m_msgTime = 0;

    RefPtr<friends::Dungeon> m_dungeon = friends::Dungeon::create();
    RefPtr<friends::ChapterInfo> m_selectedChapter;
    RefPtr<friends::ChapterHeroInfo> m_selectedHeroChapter;
    BuffItems m_buffItemNum;
    bool m_isInTeam = false, m_isHero = false;
    std::string m_battleName;
    unsigned m_seletePos = 0;
    ArrayOf<friends::ChapterInfo> m_chapters;
    ArrayOf<friends::ChapterHeroInfo> m_heroChapters;
};
