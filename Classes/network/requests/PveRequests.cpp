#include "network/requests/PveRequests.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::collectChapterBox(unsigned cid, std::uint8_t vip) {
    doRequset(nullptr, true, requests::Explore_cAward, json_serializer() << "cid" << cid << "vip" << vip);
}

void HttpClient::pve_rush_clearcd(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_clearRushCD);
}

void HttpClient::enterMap(unsigned mid, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Explore_exec, json_serializer() << "mid" << mid);
}

void HttpClient::getMaps(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_get, json_serializer() << "cid" << cid);
}

void HttpClient::getChapters(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_getC);
}

void HttpClient::getMovieAward(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_getVideoAward, json_serializer() << "cid" << cid);
}

void HttpClient::getGradeAward(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_gradeAward, json_serializer() << "cid" << cid);
}

void HttpClient::pve_onceMore(unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_onceMore, json_serializer() << "mid" << mid);
}

void HttpClient::pve_rush(unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_rush, json_serializer() << "mid" << mid);
}

void HttpClient::usePrestigeItem(unsigned cid, unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Explore_usePrestigeItem, json_serializer() << "cid" << cid << "num" << num);
}

void HttpClient::heroachieveReward(unsigned cid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Hero_achieveReward, json_serializer() << "cid" << cid << "id" << id);
}

void HttpClient::herobattle(unsigned mid, ReplyCallback callback, bool autoSave) {
    doBattleRequset(callback, autoSave, requests::Hero_battle, json_serializer() << "mid" << mid);
}

void HttpClient::heroChapter(unsigned cid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Hero_chapter, json_serializer() << "cid" << cid);
}

void HttpClient::heroChapters(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Hero_chapters);
}

void HttpClient::herodraw(unsigned mid, unsigned isPay, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Hero_draw, json_serializer() << "mid" << mid << "isPay" << isPay);
}

void HttpClient::heroOnceMore(unsigned mid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Hero_onceMore, json_serializer() << "mid" << mid);
}
