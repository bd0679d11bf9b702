#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::composeItem(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Item", "compose", json_serializer() << "id" << id);
}

void HttpClient::getItem(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Item", "getItem", json_serializer() << "id" << id);
}

void HttpClient::getItems(ReplyCallback callback, bool autoSave) { doRequset(callback, autoSave, "Item", "getItems"); }

void HttpClient::useItem(unsigned id, const std::string& newName, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Item", "useItem", json_serializer() << "id" << id << "newName" << newName);
}

void HttpClient::advanceEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "advance", json_serializer() << "id" << id);
}

void HttpClient::autoEnhanceEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "auto", json_serializer() << "id" << id);
}

void HttpClient::decomposeEquip(const Json::Value& ids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "decompose", json_serializer() << "ids" << ids);
}

void HttpClient::getEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "getEquip", json_serializer() << "id" << id);
}

void HttpClient::getEquips(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "getEquips");
}

void HttpClient::inheritEquip(unsigned fid, unsigned tid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "inherit", json_serializer() << "fid" << fid << "tid" << tid);
}

void HttpClient::itemstrengthenEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "itemStrengthen", json_serializer() << "id" << id);
}

void HttpClient::refineEquip(unsigned id, const Json::Value& items, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "refine", json_serializer() << "id" << id << "items" << items);
}

void HttpClient::sellEquips(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "sell", json_serializer() << "id" << id);
}

void HttpClient::enhanceEquip(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Equip", "strengthen", json_serializer() << "id" << id);
}

void HttpClient::alchemyAlchemy(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "alchemy");
}

void HttpClient::alchemyAlchemyTimes(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "alchemyTimes");
}

void HttpClient::alchemyCAlchemy(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "cAlchemy");
}

void HttpClient::alchemyCAlchemyTimes(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "cAlchemyTimes");
}

void HttpClient::decomposeAlchemy(const Json::Value& aids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "decompose", json_serializer() << "aids" << aids);
}

void HttpClient::alchemyEquipAlchemyPill(unsigned aid, unsigned fid, unsigned pos, ReplyCallback callback,
                                         bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "equipAlchemyPill",
              json_serializer() << "aid" << aid << "fid" << fid << "pos" << pos);
}

void HttpClient::alchemyGetAlchemy(unsigned userId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "getAlchemy", json_serializer() << "userId" << userId);
}

void HttpClient::alchemyStrengthen(unsigned aid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Alchemy", "strengthen", json_serializer() << "aid" << aid);
}

void HttpClient::enhanceAutoGundam(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Gundam", "auto", json_serializer() << "id" << id);
}

void HttpClient::decomposeGundam(const Json::Value& ids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Gundam", "decompose", json_serializer() << "ids" << ids);
}

void HttpClient::getGundams(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Gundam", "getGundams");
}

void HttpClient::promotePartGundam(unsigned gundamId, std::uint8_t cellId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Gundam", "inlay", json_serializer() << "gundamId" << gundamId << "cellId" << cellId);
}

void HttpClient::promoteGundam(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Gundam", "refine", json_serializer() << "id" << id);
}

void HttpClient::enhanceGundam(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Gundam", "strengthen", json_serializer() << "id" << id);
}

void HttpClient::composeGundam(unsigned gundamId, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GundamPiece", "compose", json_serializer() << "gundamId" << gundamId);
}

void HttpClient::getGundamFrags(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "GundamPiece", "get");
}

void HttpClient::starAutoLvUp(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "autoLvUp", json_serializer() << "id" << id);
}

void HttpClient::starDecompose(const Json::Value& ids, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "decompose", json_serializer() << "ids" << ids);
}

void HttpClient::starsDivine(unsigned type, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "divine", json_serializer() << "type" << type);
}

void HttpClient::starGetStars(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "getStars");
}

void HttpClient::starGetStarUser(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "getStarUser");
}

void HttpClient::starInlay(unsigned id, unsigned pid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "inlay", json_serializer() << "id" << id << "pid" << pid);
}

void HttpClient::starLvUp(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "lvUp", json_serializer() << "id" << id);
}

void HttpClient::starRemove(unsigned pid, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, "Star", "remove", json_serializer() << "pid" << pid);
}
