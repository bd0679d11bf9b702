#include "network/requests/PlayerRequests.h"
#include "model/platform/PlatformManager.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

void HttpClient::initData(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::System_init);
}

void HttpClient::getNotices(unsigned list, unsigned time, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::System_notice, json_serializer() << "list" << list << "time" << time,
              kNoBusy);
}

void HttpClient::syncServerTime(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::System_syncTime);
}

void HttpClient::getUserInfo(ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, requests::User_get, showBusy);
}

void HttpClient::userPrivileges(ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, requests::User_privileges, showBusy);
}

void HttpClient::randUserName(ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, requests::User_randName, showBusy);
}

void HttpClient::registerToPlat(ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, requests::User_registerToPlat, showBusy);
}

void HttpClient::finishRookie(unsigned id, const std::string& name, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Rookie_finish, json_serializer() << "id" << id << "name" << name);
}

void HttpClient::finishRookie(unsigned id, unsigned wid, ReplyCallback callback, bool autoSave) {
    json_serializer args;
    args << "id" << id;
    if (wid != 0) args << "wid" << wid;
    doRequset(callback, autoSave, requests::Rookie_finish, args);
}

void HttpClient::getRookieInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Rookie_get);
}

void HttpClient::addFeedBack(const std::string& content, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::FeedBack_add, json_serializer() << "content" << content);
}

void HttpClient::exchangeCode(const std::string& code, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::ExCode_exchange, json_serializer() << "code" << code);
}

void HttpClient::getChargeOrder(const std::string& method, unsigned pid, const std::string& amount,
                                ReplyCallback callback, bool autoSave) {
    std::string sdkVersion = PlatformManager::sharedPlatformManager()->getPlatformSDKVersion();
    doRequset(callback, autoSave, Request{"Charge", method},
              json_serializer() << "pid" << pid << "amount" << amount << "desc" << sdkVersion);
}

void HttpClient::getChargeResult(ReplyCallback callback, bool autoSave, bool showBusy) {
    doRequset(callback, autoSave, requests::Charge_getResult, showBusy);
}
