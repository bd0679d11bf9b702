/*
 * Issues the requests for items, equipment, alchemy, gundams, gundam pieces and stars. Each method
 * hands a constant from the requests namespace, the callback and autoSave to doRequset, with its
 * arguments written under keys; nothing is checked or changed here, so ids and lists must be right
 * when they come in. Star constants also select the reply handlers, one of which reads an argument
 * back, so keys and handlers have to agree.
 */
#include "network/requests/GearRequests.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::composeItem(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Item_compose, json_serializer() << "id" << id);
}

void HttpClient::getItem(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Item_getItem, json_serializer() << "id" << id);
}

void HttpClient::getItems(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Item_getItems);
}

// newName is written on each call, also when it is empty, so an item that needs no name still
// sends the key.
void HttpClient::useItem(unsigned id, const std::string& newName, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Item_useItem, json_serializer() << "id" << id << "newName" << newName);
}

void HttpClient::advanceEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_advance, json_serializer() << "id" << id);
}

void HttpClient::autoEnhanceEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_auto, json_serializer() << "id" << id);
}

// ids is JSON made by the caller, so several pieces can go in one request; it is written as it
// comes.
void HttpClient::decomposeEquip(const Json::Value& ids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_decompose, json_serializer() << "ids" << ids);
}

void HttpClient::getEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_getEquip, json_serializer() << "id" << id);
}

void HttpClient::getEquips(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_getEquips);
}

// Both ids are unsigned, so swapping fid and tid compiles but sends the pair the wrong way round.
void HttpClient::inheritEquip(unsigned fid, unsigned tid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_inherit, json_serializer() << "fid" << fid << "tid" << tid);
}

// A separate request from enhanceEquip, with the same body: this one uses Equip_itemStrengthen,
// the other Equip_strengthen.
void HttpClient::itemstrengthenEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_itemStrengthen, json_serializer() << "id" << id);
}

// The id stays a plain number while items is nested JSON from the caller, so one request can name
// one piece and several items.
void HttpClient::refineEquip(unsigned id, const Json::Value& items, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_refine, json_serializer() << "id" << id << "items" << items);
}

// Takes one id despite the plural name, so selling three pieces takes three calls.
void HttpClient::sellEquips(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_sell, json_serializer() << "id" << id);
}

void HttpClient::enhanceEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Equip_strengthen, json_serializer() << "id" << id);
}

// The four calls from here on take no arguments and differ by constant alone, so nothing in a
// request body shows which was meant.
void HttpClient::alchemyAlchemy(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_alchemy);
}

void HttpClient::alchemyAlchemyTimes(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_alchemyTimes);
}

void HttpClient::alchemyCAlchemy(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_cAlchemy);
}

void HttpClient::alchemyCAlchemyTimes(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_cAlchemyTimes);
}

// The key is aids here, where equipment, gundams and stars use ids.
void HttpClient::decomposeAlchemy(const Json::Value& aids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_decompose, json_serializer() << "aids" << aids);
}

void HttpClient::alchemyEquipAlchemyPill(unsigned aid, unsigned fid, unsigned pos, ReplyCallback callback,
                                         bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_equipAlchemyPill,
              json_serializer() << "aid" << aid << "fid" << fid << "pos" << pos);
}

void HttpClient::alchemyGetAlchemy(unsigned userId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_getAlchemy, json_serializer() << "userId" << userId);
}

void HttpClient::alchemyStrengthen(unsigned aid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Alchemy_strengthen, json_serializer() << "aid" << aid);
}

void HttpClient::enhanceAutoGundam(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Gundam_auto, json_serializer() << "id" << id);
}

void HttpClient::decomposeGundam(const Json::Value& ids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Gundam_decompose, json_serializer() << "ids" << ids);
}

void HttpClient::getGundams(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Gundam_getGundams);
}

// cellId holds 0 to 255, so 256 would wrap to 0 before it is written. The request is Gundam_inlay,
// not the Gundam_refine of promoteGundam.
void HttpClient::promotePartGundam(unsigned gundamId, std::uint8_t cellId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Gundam_inlay,
              json_serializer() << "gundamId" << gundamId << "cellId" << cellId);
}

void HttpClient::promoteGundam(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Gundam_refine, json_serializer() << "id" << id);
}

void HttpClient::enhanceGundam(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Gundam_strengthen, json_serializer() << "id" << id);
}

// The key is gundamId, as in promotePartGundam, while the other gundam calls with one number use
// id.
void HttpClient::composeGundam(unsigned gundamId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GundamPiece_compose, json_serializer() << "gundamId" << gundamId);
}

void HttpClient::getGundamFrags(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::GundamPiece_get);
}

void HttpClient::starAutoLvUp(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_autoLvUp, json_serializer() << "id" << id);
}

// The key must stay ids: the reply handler reads it from the arguments to tell the stars model
// what was broken up.
void HttpClient::starDecompose(const Json::Value& ids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_decompose, json_serializer() << "ids" << ids);
}

// The star replies' request table has no row for this one, unlike the other star calls.
void HttpClient::starsDivine(unsigned type, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_divine, json_serializer() << "type" << type);
}

void HttpClient::starGetStars(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_getStars);
}

void HttpClient::starGetStarUser(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_getStarUser);
}

// The handler for this reply passes neither id nor pid on to the stars model.
void HttpClient::starInlay(unsigned id, unsigned pid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_inlay, json_serializer() << "id" << id << "pid" << pid);
}

void HttpClient::starLvUp(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_lvUp, json_serializer() << "id" << id);
}

// Goes by pid alone, the second value of starInlay; the reply brings a stars list that is handed
// to the model.
void HttpClient::starRemove(unsigned pid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Star_remove, json_serializer() << "pid" << pid);
}
