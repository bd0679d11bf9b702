#pragma once

#include "model/Model.h"

namespace warrior {
class WarriorCurInfo;
}

namespace friends {

enum GiftState : unsigned {
    kGiftStateNone = 0,      // nothing today
    kGiftStateArrived = 1,   // a gift arrived today and waits to be collected
    kGiftStateSent = 2,      // the player sent this friend a gift today
    kGiftStateCollected = 3  // today's gift was collected, nothing sent yet
};

// A player in the request, recommendation or search lists.
class FriendBasic : public ValueObjcet {
public:
    static FriendBasic* create() { return engine::construct<FriendBasic>(); }
    // Reads what is present.
    virtual void parse(JsonView json);

    unsigned getFriendID() const { return m_friendID; }
    const std::string& getName() const { return m_name; }
    unsigned getLevel() const { return m_level; }
    unsigned getLeaderID() const { return m_leaderID; }
    bool getHasRequested() const { return m_hasRequested; }
    void setHasRequested(bool requested) { m_hasRequested = requested; }
    // The leader's dress when it wears one, else the leader.
    unsigned getAvatarID() const { return m_leaderDressID ? m_leaderDressID : m_leaderID; }

protected:
    unsigned m_friendID = 0;
    std::string m_name;
    unsigned m_level = 0, m_leaderID = 0, m_leaderDressID = 0;
    bool m_hasRequested = false;
};

// A warrior that a friend lends.
class FriendWarrior : public ValueObjcet {
public:
    static FriendWarrior* create() { return engine::construct<FriendWarrior>(); }
    // One of the player's own; null for none.
    static FriendWarrior* create(warrior::WarriorCurInfo* warrior);
    virtual void parse(JsonView json);

    unsigned getWID() const { return m_wid; }
    int getUpLevel() const { return m_upLevel; }
    unsigned getDressID() const { return m_dressID; }
    unsigned getSkillLevel() const { return m_skillLevel; }
    unsigned getFight() const { return m_fight; }
    unsigned getFid() const { return m_fid; }
    void setFid(unsigned owner) { m_fid = owner; }
    unsigned getAvatarID() const { return m_dressID ? m_dressID : m_wid; }

protected:
    unsigned m_wid = 0;
    int m_upLevel = 0;
    unsigned m_dressID = 0, m_skillLevel = 0, m_fight = 0, m_fid = 0;
};

// A friend, with the two warriors that it lends.
class FriendInfo : public FriendBasic {
public:
    static FriendInfo* create() { return engine::construct<FriendInfo>(); }
    void parse(JsonView json) override;

    unsigned getPresentTs() const { return m_presentTs; }
    void setPresentTs(unsigned time) { m_presentTs = time; }
    unsigned getReceiveTs() const { return m_receiveTs; }
    unsigned getLTs() const { return m_lTs; }
    // 0 while the gift that arrived is not collected.
    unsigned getGiftState() const { return m_giftState; }
    void setGiftState(unsigned state) { m_giftState = state; }
    FriendWarrior* getWarriorFront() const { return m_warriorFront; }
    FriendWarrior* getWarriorBack() const { return m_warriorBack; }
    // The front warrior for odd indices, the back one for even.
    FriendWarrior* getWarriorAtIndex(int index) const { return index % 2 ? m_warriorFront : m_warriorBack; }

    // Marks of the screens that list friends.
    bool getFate() const { return m_fate; }
    void setFate(bool fate) { m_fate = fate; }
    bool getDup() const { return m_dup; }
    void setDup(bool dup) { m_dup = dup; }
    bool getRanout() const { return m_ranout; }
    void setRanout(bool ranout) { m_ranout = ranout; }
    bool getNew() const { return m_new; }
    void setNew(bool isNew) { m_new = isNew; }

private:
    unsigned m_presentTs = 0, m_receiveTs = 0, m_lTs = 0, m_giftState = 0;
    RefPtr<FriendWarrior> m_warriorFront = FriendWarrior::create(), m_warriorBack = FriendWarrior::create();
    bool m_fate = false, m_dup = false, m_ranout = false, m_new = false;
};

// A help reward that a friend earned the player in the team dungeon.
class FriendRewardInfo : public ValueObjcet {
public:
    static FriendRewardInfo* create() { return engine::construct<FriendRewardInfo>(); }
    void parse(JsonView json);

    unsigned getFriendID() const { return m_friendID; }
    unsigned getGift() const { return m_gift; }
    const std::string& getName() const { return m_name; }

private:
    unsigned m_friendID = 0, m_gift = 0;
    std::string m_name;
};

class FriendHelpReward : public ValueObjcet {
public:
    static FriendHelpReward* create() { return engine::construct<FriendHelpReward>(); }
    unsigned getFriendID() const { return m_friendID; }
    void setFriendID(unsigned id) { m_friendID = id; }

private:
    unsigned m_friendID = 0;
};

}  // namespace friends
