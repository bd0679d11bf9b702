#include "network/requests/HeroRequests.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::confDevelopWarrior(unsigned wid, unsigned act, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Warrior_confirmDev, json_serializer() << "wid" << wid << "act" << act);
}

void HttpClient::developWarrior(unsigned wid, unsigned type, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Warrior_develop, json_serializer() << "wid" << wid << "type" << type);
}

void HttpClient::getWarriors(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Warrior_get);
}

void HttpClient::getWarrior(unsigned wid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Warrior_getOne, json_serializer() << "wid" << wid);
}

void HttpClient::inheritWarrior(unsigned fid, unsigned tid, unsigned type, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Warrior_inherit,
              json_serializer() << "fid" << fid << "tid" << tid << "type" << type);
}

void HttpClient::setDress(unsigned wid, unsigned dressId, ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, requests::Warrior_setDress, json_serializer() << "wid" << wid << "dressId" << dressId,
              showBusy);
}

void HttpClient::unDress(unsigned wid, ReplyCallback callback, bool autoSave, bool showBusy) {
    setDress(wid, 0, callback, autoSave, showBusy);
}

void HttpClient::upgradeSkill(unsigned wid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Warrior_sLvUp, json_serializer() << "wid" << wid);
}

void HttpClient::promoteWarrior(unsigned wid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Warrior_up, json_serializer() << "wid" << wid);
}

void HttpClient::getSouls(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, requests::Soul_get); }

void HttpClient::getSoul(unsigned wid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Soul_getOne, json_serializer() << "wid" << wid);
}

void HttpClient::recruitSoul(unsigned wid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Soul_recruit, json_serializer() << "wid" << wid);
}

void HttpClient::changeFormation(unsigned id1, unsigned id2, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_change, json_serializer() << "id1" << id1 << "id2" << id2);
}

void HttpClient::changeGundamEFormation(unsigned pos1, unsigned pos2, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_changeMaster,
              json_serializer() << "pos1" << pos1 << "pos2" << pos2);
}

void HttpClient::equipWarrior(unsigned fid, unsigned eid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_equip, json_serializer() << "fid" << fid << "eid" << eid);
}

void HttpClient::getFormations(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_get);
}

void HttpClient::getGundamEFormation(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_get);
}

void HttpClient::getOtherFormation(unsigned uid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_getOtherFormation, json_serializer() << "uid" << uid);
}

void HttpClient::equipGundam(unsigned gundamId, unsigned fid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_gundam,
              json_serializer() << "gundamId" << gundamId << "fid" << fid);
}

void HttpClient::inforGundam(unsigned gundamId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_gundamInfor, json_serializer() << "gundamId" << gundamId);
}

void HttpClient::joinFormation(unsigned wid, unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_join, json_serializer() << "wid" << wid << "id" << id);
}

void HttpClient::joinGundamEFormation(unsigned wid, unsigned pos, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Formation_joinMaster, json_serializer() << "wid" << wid << "pos" << pos);
}

void HttpClient::getDestinys(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Destiny_get);
}

void HttpClient::destinyReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Destiny_getReward, json_serializer() << "id" << id);
}

void HttpClient::improveDestinys(unsigned id, const Json::Value& warriors, const Json::Value& souls,
                                 ReplyCallback callback) {
    doRequset(callback, false, requests::Destiny_improve,
              json_serializer() << "id" << id << "warriors" << warriors << "souls" << souls);
}

void HttpClient::getDailyReward(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Title_drawDailyReward);
}

void HttpClient::getTitleReward(unsigned title, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Title_drawTitleReward, json_serializer() << "title" << title);
}
