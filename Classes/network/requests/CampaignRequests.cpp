/*
 * Builds the campaign requests, each named by a pair of strings, Explore or Hero and an action.
 * Arguments go into a json_serializer as key, value, key, value, so a key and its value must stay
 * next to each other. Apart from collectChapterBox, the methods pass callback and autoSave on
 * unchanged to doRequset, or to doBattleRequset for the exec and battle actions.
 */
#include "network/HttpClient.h"
#include "network/json_serializer.h"

// No caller learns the outcome through a callback here: nullptr and true are fixed, unlike in the
// calls below, which leave both to the caller.
void HttpClient::collectChapterBox(unsigned cid, std::uint8_t vip) {
    doRequset(nullptr, true, "Explore", "cAward", json_serializer() << "cid" << cid << "vip" << vip);
}

void HttpClient::pve_rush_clearcd(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "clearRushCD");
}

// Goes through the battle variant: enterMap(7) issues exec with mid 7. Repeats and rushes of a map
// below use the plain one.
void HttpClient::enterMap(unsigned mid, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "Explore", "exec", json_serializer() << "mid" << mid);
}

void HttpClient::getMaps(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "get", json_serializer() << "cid" << cid);
}

void HttpClient::getChapters(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "getC");
}

void HttpClient::getMovieAward(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "getVideoAward", json_serializer() << "cid" << cid);
}

void HttpClient::getGradeAward(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "gradeAward", json_serializer() << "cid" << cid);
}

void HttpClient::pve_onceMore(unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "onceMore", json_serializer() << "mid" << mid);
}

void HttpClient::pve_rush(unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "rush", json_serializer() << "mid" << mid);
}

void HttpClient::usePrestigeItem(unsigned cid, unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Explore", "usePrestigeItem", json_serializer() << "cid" << cid << "num" << num);
}

void HttpClient::heroachieveReward(unsigned cid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Hero", "achieveReward", json_serializer() << "cid" << cid << "id" << id);
}

// The Hero counterpart of enterMap; like it, and unlike heroOnceMore, it uses the battle variant.
void HttpClient::herobattle(unsigned mid, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, "Hero", "battle", json_serializer() << "mid" << mid);
}

void HttpClient::heroChapter(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Hero", "chapter", json_serializer() << "cid" << cid);
}

void HttpClient::heroChapters(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Hero", "chapters");
}

// isPay is written as a number, so a bool from the caller arrives as 1 or 0.
void HttpClient::herodraw(unsigned mid, unsigned isPay, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Hero", "draw", json_serializer() << "mid" << mid << "isPay" << isPay);
}

void HttpClient::heroOnceMore(unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Hero", "onceMore", json_serializer() << "mid" << mid);
}
