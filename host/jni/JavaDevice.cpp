/*
 * Passes each request on as one static call to the Java class TarvHelper and keeps no state of its
 * own. The signature strings have to agree with the arguments and the result type given to run,
 * since the compiler can't compare them. Where the Java method is missing or throws, numbers come
 * back as 0 and texts as empty.
 */
#include "host/jni/JavaDevice.h"

#include "host/jni/Java.h"

namespace host {
namespace {

// In a signature the parameters stand in the brackets and the result after them; V is none.
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// Built in place in the caller, as a StaticCall can't be copied. It lives to the end of the
// caller's statement, so its references hold until the result has been converted.
java::StaticCall helper(const char* name, const char* signature) { return {"TarvHelper", name, signature}; }

}  // namespace

std::string JavaDevice::deviceId() { return helper("getDeviceId", kGivesText).run<std::string>(); }

std::string JavaDevice::deviceInfo() { return helper("getDeviceInfo", kGivesText).run<std::string>(); }

// Java finds the method by its exact spelling, so a change here alone would quietly give an empty
// version.
std::string JavaDevice::versionName() { return helper("getVerSionName", kGivesText).run<std::string>(); }

int JavaDevice::networkType() { return helper("getNetworkType", "()I").run<int>(); }

// The D goes with run<double>, which picks the JNI function for that result; the two have to
// change together.
double JavaDevice::availableMemory() { return helper("getAvailMemory", "()D").run<double>(); }

double JavaDevice::usedMemory() { return helper("getUseMemory", "()D").run<double>(); }

void JavaDevice::keepScreenOn(bool on) { helper("setScreenLock", "(Z)V").run(on); }

void JavaDevice::scheduleReminder(const std::string& text, double delay) {
    // Each argument is packed by its C++ type, so the delay has to be a double to match the D.
    helper("customizeNotification", "(Ljava/lang/String;D)V").run(text, delay);
}

void JavaDevice::cancelReminders() { helper("cancelNotificationTask", "()V").run(); }

void JavaDevice::copyToClipboard(const std::string& text) { helper("copyToPasteBoard", kTakesText).run(text); }

void JavaDevice::quit() { helper("quitGame", "()V").run(); }

void JavaDevice::openUrl(const std::string& url) { helper("openUrl", kTakesText).run(url); }

void JavaDevice::showUpdateDialog(const std::string& message, const std::string& url) {
    helper("showUpadateDialog", "(Ljava/lang/String;Ljava/lang/String;)V").run(message, url);
}

void JavaDevice::showOnlineVideo(const std::string& url) { helper("showOnlineVideo", kTakesText).run(url); }

void JavaDevice::showTextDialog(const TextDialogRequest& request) {
    auto [x, y, width, height] = request.place;
    // After the text and the flag come twelve ints: four for the input, four for the place, the
    // font size and three for the colour. They are matched by position alone, so a swap would go
    // unnoticed.
    helper("showEditTextDialog", "(Ljava/lang/String;ZIIIIIIIIIIII)V")
        .run(request.text, request.flag, request.inputMode, request.inputFlag, request.returnType, request.maxLength, x,
             y, width, height, request.fontSize, request.color.r, request.color.g, request.color.b);
}

void JavaDevice::closeTextDialog() { helper("closeEditTextDialog", "()V").run(); }

void JavaDevice::playVideo(const std::string& path) { helper("playVideo", kTakesText).run(path); }

void JavaDevice::stopVideo() { helper("finishVideoEnforce", "()V").run(); }

void JavaDevice::showWebView(ViewRect place, bool flag) {
    helper("displayWebView", "(IIIIZ)V").run(place.x, place.y, place.width, place.height, flag);
}

void JavaDevice::loadWebPage(const std::string& url) { helper("updateURL", kTakesText).run(url); }

void JavaDevice::removeWebView() { helper("removeWebView", "()V").run(); }

}  // namespace host
