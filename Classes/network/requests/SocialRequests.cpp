#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::acceptFriend(unsigned targetId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "accept", json_serializer() << "targetId" << targetId);
}

void HttpClient::deleteFriend(const std::vector<unsigned>& friendIds, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "deleteFriends", json_serializer() << "friends" << jsonArray(friendIds));
}

void HttpClient::friendDeleteMail(unsigned mailId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "deleteMail", json_serializer() << "mailId" << mailId);
}

void HttpClient::FriendDungeon(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "dungeon");
}

void HttpClient::getFriends(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "getFriends");
}

void HttpClient::friendGetNewRequest(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "getNewRequest");
}

void HttpClient::getFriendHelpRewardNum(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "getNewReward");
}

void HttpClient::getFriendRequests(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "getRequests");
}

void HttpClient::getFriendHelpRewardList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "getReward");
}

void HttpClient::goFriendDungeonBattle(unsigned id, unsigned progress, unsigned friendId, unsigned wid,
                                       const Json::Value& buffs, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "Friend", "go",
                    json_serializer() << "id" << id << "progress" << progress << "friendId" << friendId << "wid" << wid
                                      << "buffs" << buffs);
}

void HttpClient::hGoFriend(unsigned id, const Json::Value& fids, const Json::Value& buffs, ReplyCallback callback,
                           bool autoSave) {
    doBattleRequset(callback, autoSave, "Friend", "hGo",
                    json_serializer() << "id" << id << "fids" << fids << "buffs" << buffs);
}

void HttpClient::hRushFriend(unsigned id, const Json::Value& fids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "hRush", json_serializer() << "id" << id << "fids" << fids);
}

void HttpClient::friendReceiveGift(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "receiveGift", json_serializer() << "friendId" << friendId);
}

void HttpClient::friendsOneKeyReceiveGift(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "receiveGiftAll");
}

void HttpClient::recommendFriend(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "recommend");
}

void HttpClient::refuseFriend(unsigned targetId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "refuse", json_serializer() << "targetId" << targetId);
}

void HttpClient::refuseAllFriend(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "refuseAll");
}

void HttpClient::resetFriendDungeon(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "resetDungeon", json_serializer() << "id" << id);
}

void HttpClient::getFriendHelpReward(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "reward", json_serializer() << "friendId" << friendId);
}

void HttpClient::getAllFriendHelpReward(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "rewardAll");
}

void HttpClient::rushFriendDungeonBattle(unsigned id, unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "rush", json_serializer() << "id" << id << "friendId" << friendId);
}

void HttpClient::searchFriend(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "search", json_serializer() << "friendId" << friendId);
}

void HttpClient::friendSendGift(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "sendGift", json_serializer() << "friendId" << friendId);
}

void HttpClient::friendsOneKeySendGift(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "sendGiftAll");
}

void HttpClient::friendSendMail(unsigned friendId, const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "sendMail", json_serializer() << "friendId" << friendId << "msg" << msg);
}

void HttpClient::addFriend(unsigned targetId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Friend", "sendRequest", json_serializer() << "targetId" << targetId);
}

void HttpClient::chatCheckNew(unsigned wLid, unsigned gLid, unsigned gid, unsigned pLid, ReplyCallback callback,
                              bool autoSave) {
    doRequset(callback, autoSave, "Chat", "chkNew",
              json_serializer() << "wLid" << wLid << "gLid" << gLid << "gid" << gid << "pLid" << pLid, kNoBusy);
}

void HttpClient::chatGetGuild(unsigned gid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Chat", "getGuild", json_serializer() << "gid" << gid << "id" << id, kNoBusy);
}

void HttpClient::chatGetPrivate(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Chat", "getPrivateChats", json_serializer() << "id" << id, kNoBusy);
}

void HttpClient::chatGetWorld(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Chat", "getWorld", json_serializer() << "id" << id, kNoBusy);
}

void HttpClient::chatSendGuild(const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Chat", "sendGuild", json_serializer() << "msg" << msg);
}

void HttpClient::chatSendGuildSound(const std::string& sound, unsigned length, ReplyCallback callback, bool autoSave) {
    upload(doRequset(callback, autoSave, "Chat", "sendGuildSound", json_serializer() << "length" << length, true,
                     kResponseJson, false),
           sound);
}

void HttpClient::chatSendPrivate(const std::string& msg, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Chat", "sendPrivateChat", json_serializer() << "msg" << msg << "id" << id);
}

void HttpClient::chatSendPrivateSound(unsigned id, const std::string& sound, unsigned length, ReplyCallback callback,
                                      bool autoSave) {
    upload(doRequset(callback, autoSave, "Chat", "sendPrivateSoundChat",
                     json_serializer() << "id" << id << "length" << length, true, kResponseJson, false),
           sound);
}

void HttpClient::chatSendWorld(const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Chat", "sendWorld", json_serializer() << "msg" << msg);
}

void HttpClient::chatSendWorldSound(const std::string& sound, unsigned length, ReplyCallback callback, bool autoSave) {
    upload(doRequset(callback, autoSave, "Chat", "sendWorldSound", json_serializer() << "length" << length, true,
                     kResponseJson, false),
           sound);
}

void HttpClient::deleteMail(unsigned mailId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Mail", "deleteMail", json_serializer() << "mailId" << mailId);
}

void HttpClient::getMails(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Mail", "getMails"); }

void HttpClient::getNewMails(ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, "Mail", "getNew", showBusy);
}

void HttpClient::pickUpMail(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Mail", "pickup", json_serializer() << "id" << id);
}
