/*
 * Sends the server requests for friends, friend dungeons, chat and mail. A method packs its
 * arguments into JSON and hands them to doRequset with a constant from SocialRequests.h; the two
 * calls that start a friend battle use doBattleRequset instead, and the three sound messages pass
 * the result of doRequset on to upload. Chat calls that fetch messages pass kNoBusy, while those
 * that send leave it out. The JSON keys are part of the agreement with the server and differ
 * between similar calls, so they can't be unified here alone.
 */
#include "network/requests/SocialRequests.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::acceptFriend(unsigned targetId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_accept, json_serializer() << "targetId" << targetId);
}

// Deletes a whole list with one request; a single friend goes as a list of one, so the key friends
// holds an array in either case.
void HttpClient::deleteFriend(const std::vector<unsigned>& friendIds, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_deleteFriends,
              json_serializer() << "friends" << jsonArray(friendIds));
}

// Uses Friend_deleteMail, whereas deleteMail further down uses Mail_deleteMail. Both send the id
// under mailId, so only the constant tells the two requests apart.
void HttpClient::friendDeleteMail(unsigned mailId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_deleteMail, json_serializer() << "mailId" << mailId);
}

void HttpClient::FriendDungeon(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_dungeon);
}

void HttpClient::getFriends(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_getFriends);
}

void HttpClient::friendGetNewRequest(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_getNewRequest);
}

// Three constants with similar names serve the help rewards: getNewReward here, getReward for the
// list and reward for claiming from one friend. Swapping them would still compile.
void HttpClient::getFriendHelpRewardNum(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_getNewReward);
}

void HttpClient::getFriendRequests(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_getRequests);
}

void HttpClient::getFriendHelpRewardList(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_getReward);
}

// Goes through doBattleRequset, unlike the dungeon's other calls such as resetFriendDungeon and
// rushFriendDungeonBattle. The buffs arrive as finished JSON and are nested unchanged under their
// key. The four leading arguments are all unsigned, so the compiler won't notice if a caller swaps
// two of them.
void HttpClient::goFriendDungeonBattle(unsigned id, unsigned progress, unsigned friendId, unsigned wid,
                                       const Json::Value& buffs, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Friend_go,
                    json_serializer() << "id" << id << "progress" << progress << "friendId" << friendId << "wid" << wid
                                      << "buffs" << buffs);
}

// Takes fids as finished JSON where goFriendDungeonBattle takes one friendId, and sends neither
// progress nor wid.
void HttpClient::hGoFriend(unsigned id, const Json::Value& fids, const Json::Value& buffs, ReplyCallback callback,
                           bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Friend_hGo,
                    json_serializer() << "id" << id << "fids" << fids << "buffs" << buffs);
}

// Carries the same id and fids as hGoFriend but no buffs, and uses doRequset because it doesn't
// start a battle request.
void HttpClient::hRushFriend(unsigned id, const Json::Value& fids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_hRush, json_serializer() << "id" << id << "fids" << fids);
}

void HttpClient::friendReceiveGift(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_receiveGift, json_serializer() << "friendId" << friendId);
}

// Sends no friend ids, so the server alone decides whose gifts are meant; friendReceiveGift is the
// call for a single friend.
void HttpClient::friendsOneKeyReceiveGift(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_receiveGiftAll);
}

void HttpClient::recommendFriend(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_recommend);
}

// Accepting, refusing and adding a friend send the id as targetId, while gifts, mail, search and
// rewards send it as friendId.
void HttpClient::refuseFriend(unsigned targetId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_refuse, json_serializer() << "targetId" << targetId);
}

void HttpClient::refuseAllFriend(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_refuseAll);
}

void HttpClient::resetFriendDungeon(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_resetDungeon, json_serializer() << "id" << id);
}

void HttpClient::getFriendHelpReward(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_reward, json_serializer() << "friendId" << friendId);
}

void HttpClient::getAllFriendHelpReward(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_rewardAll);
}

// Sends just the dungeon's id and the friend; progress, wid and buffs belong to
// goFriendDungeonBattle.
void HttpClient::rushFriendDungeonBattle(unsigned id, unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_rush, json_serializer() << "id" << id << "friendId" << friendId);
}

void HttpClient::searchFriend(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_search, json_serializer() << "friendId" << friendId);
}

void HttpClient::friendSendGift(unsigned friendId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_sendGift, json_serializer() << "friendId" << friendId);
}

void HttpClient::friendsOneKeySendGift(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_sendGiftAll);
}

void HttpClient::friendSendMail(unsigned friendId, const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_sendMail,
              json_serializer() << "friendId" << friendId << "msg" << msg);
}

void HttpClient::addFriend(unsigned targetId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Friend_sendRequest, json_serializer() << "targetId" << targetId);
}

// One request carries all four numbers, so a single call can ask about several chats at once. They
// are all unsigned and are told apart by position alone, so a caller must keep the order wLid,
// gLid, gid, pLid.
void HttpClient::chatCheckNew(unsigned wLid, unsigned gLid, unsigned gid, unsigned pLid, ReplyCallback callback,
                              bool autoSave) {
    doRequset(callback, autoSave, requests::Chat_chkNew,
              json_serializer() << "wLid" << wLid << "gLid" << gLid << "gid" << gid << "pLid" << pLid, kNoBusy);
}

// The guild's gid comes before id, and both are unsigned. chatSendGuild, by contrast, sends the
// message without a gid.
void HttpClient::chatGetGuild(unsigned gid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Chat_getGuild, json_serializer() << "gid" << gid << "id" << id, kNoBusy);
}

void HttpClient::chatGetPrivate(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Chat_getPrivateChats, json_serializer() << "id" << id, kNoBusy);
}

void HttpClient::chatGetWorld(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Chat_getWorld, json_serializer() << "id" << id, kNoBusy);
}

void HttpClient::chatSendGuild(const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Chat_sendGuild, json_serializer() << "msg" << msg);
}

// The JSON carries only the length; the sound itself is handed to upload together with what
// doRequset returns. The true stands in the place where the fetching calls pass kNoBusy. It and
// kResponseJson must be written out because C++ can't skip defaulted arguments before the last
// one, the false that the text messages don't pass.
void HttpClient::chatSendGuildSound(const std::string& sound, unsigned length, ReplyCallback callback, bool autoSave) {
    upload(doRequset(callback, autoSave, requests::Chat_sendGuildSound, json_serializer() << "length" << length, true,
                     kResponseJson, false),
           sound);
}

void HttpClient::chatSendPrivate(const std::string& msg, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Chat_sendPrivateChat, json_serializer() << "msg" << msg << "id" << id);
}

// Built like chatSendGuildSound, with the id added beside the length. Here the id is the first
// argument, while chatSendPrivate takes it after the text.
void HttpClient::chatSendPrivateSound(unsigned id, const std::string& sound, unsigned length, ReplyCallback callback,
                                      bool autoSave) {
    upload(doRequset(callback, autoSave, requests::Chat_sendPrivateSoundChat,
                     json_serializer() << "id" << id << "length" << length, true, kResponseJson, false),
           sound);
}

void HttpClient::chatSendWorld(const std::string& msg, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Chat_sendWorld, json_serializer() << "msg" << msg);
}

void HttpClient::chatSendWorldSound(const std::string& sound, unsigned length, ReplyCallback callback, bool autoSave) {
    upload(doRequset(callback, autoSave, requests::Chat_sendWorldSound, json_serializer() << "length" << length, true,
                     kResponseJson, false),
           sound);
}

void HttpClient::deleteMail(unsigned mailId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Mail_deleteMail, json_serializer() << "mailId" << mailId);
}

void HttpClient::getMails(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Mail_getMails);
}

// Leaves the choice of showBusy to the caller, unlike getMails, which doesn't pass one.
void HttpClient::getNewMails(ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, requests::Mail_getNew, showBusy);
}

// The key is id here, although deleteMail sends a mail's id as mailId.
void HttpClient::pickUpMail(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Mail_pickup, json_serializer() << "id" << id);
}
