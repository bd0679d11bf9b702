/*
 * Fills the friend records from server JSON, mostly overwriting just the fields present, and can
 * describe one of the player's own warriors as a lent one. A friend is read as its basic part, its
 * gift times and its two warriors.
 */
#include "model/friends/FriendRecords.h"

#include "model/warrior/WarriorCurInfo.h"

namespace friends {

void FriendBasic::parse(JsonView json) {
    json.read("fid", m_friendID);
    json.read("name", m_name);
    json.read("lv", m_level);
    json.read("lid", m_leaderID);
    json.read("ldid", m_leaderDressID);
    json.read("requested", m_hasRequested);
}

FriendWarrior* FriendWarrior::create(warrior::WarriorCurInfo* warrior) {
    if (!warrior) return nullptr;
    auto* lent = create();
    // The fight value and the owner's id are not taken over and stay 0.
    lent->m_wid = warrior->getWid();
    lent->m_upLevel = static_cast<int>(warrior->getWarriorUpLv());
    lent->m_dressID = warrior->getDressId();
    lent->m_skillLevel = warrior->getSlv();
    return lent;
}

void FriendWarrior::parse(JsonView json) {
    json.read("wid", m_wid);
    json.read("up", m_upLevel);
    json.read("did", m_dressID);
    json.read("slv", m_skillLevel);
    json.read("f", m_fight);
}

void FriendInfo::parse(JsonView json) {
    // New warriors for each reply, so that a field it leaves out reads 0 instead of the former
    // warrior's value.
    m_warriorFront = FriendWarrior::create();
    m_warriorBack = FriendWarrior::create();
    FriendBasic::parse(json);
    json.read("sgTs", m_presentTs);
    json.read("rgTs", m_receiveTs);
    json.read("lTs", m_lTs);
    m_giftState = json["gs"].asUInt();
    m_warriorFront->parse(json["fw"]);
    m_warriorBack->parse(json["bw"]);
}

void FriendRewardInfo::parse(JsonView json) {
    json.read("friendId", m_friendID);
    json.read("gift", m_gift);
    json.read("fname", m_name);
}

}  // namespace friends
