#include "network/requests/PlatformRequests.h"
#include "model/DataManager.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"
#include "utils/BuildSettings.h"
#include "utils/Query.h"

namespace {

std::string checkVersionPage(const char* page) {
    const platform::PlatformConfig* config = models()->getPlatformModel()->getConfig();
    return fmt::format("{}/{}?{}", config->getCheckVersionURL(), page,
                       Query().add("p", config->getPlatform()).add("s", "android").text());
}

std::string platformPage(const char* page, const std::string& query) {
    return fmt::format("{}/{}?{}", models()->getPlatformModel()->getPlatformURL(), page, query);
}

}  // namespace

void HttpClient::getPage(const std::string& url, const char* method, ReplyCallback callback, ResponseType type) {
    doRequset(url, std::move(callback), true, Request{"Platform", method}, json_serializer(), true, type);
}

// They bring what replaces scripts and settings.
void HttpClient::getUpdatePage(const std::string& url, const char* method, ReplyCallback callback) {
    HttpRequest* request = doRequset(url, std::move(callback), true, Request{"Platform", method}, json_serializer(),
                                     true, kResponseRaw, false);
    request->setHttpsUnlessLoopback(!build::kPlainHttpUpdates);
    doRequset(request);
}

void HttpClient::getServerList(ReplyCallback callback) {
    getPage(checkVersionPage("server.php"), "getServerList", callback, kResponseRaw);
}

void HttpClient::getVersion(ReplyCallback callback) {
    getUpdatePage(checkVersionPage("version.php"), "getVersion", callback);
}

void HttpClient::getFileUrl(ReplyCallback callback) {
    getUpdatePage(checkVersionPage("download.php"), "getPackURL", callback);
}

void HttpClient::getFileVersion(ReplyCallback callback, const std::string& url) {
    getUpdatePage(url, "getFileVersion", callback);
}

void HttpClient::getMyServerList(const std::string& query, ReplyCallback callback) {
    getPage(m_url + "/servers.php?" + query, "getMyServerList", callback, kResponseJson);
}

void HttpClient::checkMaint() {
    doRequset(m_url + "/checkMaint.php", nullptr, false, requests::Platform_checkMaint, json_serializer(), kNoBusy,
              kResponseJson);
}

void HttpClient::login(const std::string& query, ReplyCallback callback) {
    const char* page = PlatformManager::sharedPlatformManager()->isGuess() ? "guess_login.php" : "login.php";
    getPage(platformPage(page, query), "login", callback, kResponseJson);
}

void HttpClient::loginSetTokken(const std::string& query, ReplyCallback callback) {
    getPage(platformPage("login_cb.php", query), "loginSetToken", callback, kResponseJson);
}

void HttpClient::chatGetSoundFile(const std::string& path, ReplyCallback callback, bool autoSave) {
    HttpRequest* request =
        doRequset(m_url + "/soundsdir/" + percentEncode(path), callback, autoSave, requests::Chat_getSoundFile,
                  json_serializer() << "path" << path, true, kResponseAudio, false);
    // The path comes from another player's message.
    if (path.find("..") == std::string::npos) {
        doRequset(request);
    } else {
        onFailure(request);
    }
}
