/*
 * Passes requests on to the current host device, with a few checks in front. The calls that take a
 * link go through mayFollow first, and those that take C strings deal with null before the device
 * sees it.
 */
#include "utils/SystemUtil.h"

#include <strings.h>

#include "engine/base/Log.h"
#include "host/Device.h"

namespace {

host::Device& device() { return host::Device::current(); }

// A null link is refused silently; any other link that is not a web link is also logged.
bool mayFollow(const char* url) {
    if (SystemUtil::isWebLink(url)) return true;
    if (url) engine::logWarning("Not a web link, so not opened: {}", url);
    return false;
}

}  // namespace

std::string SystemUtil::getUDID() { return device().deviceId(); }

std::string SystemUtil::getDeviceInfo() { return device().deviceInfo(); }

std::string SystemUtil::getVersion() { return device().versionName(); }

int SystemUtil::getNetworkStatus() { return device().networkType(); }

double SystemUtil::availableMemory() { return device().availableMemory(); }

double SystemUtil::usedMemory() { return device().usedMemory(); }

void SystemUtil::setIdleTimerDisabled(bool disabled) { device().keepScreenOn(disabled); }

void SystemUtil::sendLocalNotification(const char* text, double delay) {
    if (text) device().scheduleReminder(text, delay);
}

void SystemUtil::cancelNotification() { device().cancelReminders(); }

void SystemUtil::copyToPasteBoard(const std::string& text) { device().copyToClipboard(text); }

void SystemUtil::quitGame() { device().quit(); }

bool SystemUtil::isWebLink(const char* url) {
    auto startsWith = [url](std::string_view scheme) { return strncasecmp(url, scheme.data(), scheme.size()) == 0; };
    // The null test must come first, because strncasecmp needs a real string.
    return url && (startsWith("http://") || startsWith("https://"));
}

void SystemUtil::openURL(const char* url) {
    if (mayFollow(url)) device().openUrl(url);
}

void SystemUtil::updateGame(const char* url, const char* message) {
    // The link cannot be null here, since mayFollow refuses null; the message can, and becomes an
    // empty text.
    if (mayFollow(url)) device().showUpdateDialog(message ? message : "", url);
}

void SystemUtil::showOnlineVideo(const char* url) {
    if (mayFollow(url)) device().showOnlineVideo(url);
}
