/*
 * Puts the platform services that the game asks of a Device behind one class of overrides, for
 * callers that hold a Device. The class adds no fields of its own, so whatever lasts between two
 * calls is kept elsewhere.
 */
#pragma once

#include "host/Device.h"

namespace host {

// The device as the app's Java class TarvHelper offers it.
class JavaDevice : public Device {
public:
    std::string deviceId() override;
    std::string deviceInfo() override;
    std::string versionName() override;
    int networkType() override;
    double availableMemory() override;
    double usedMemory() override;

    void keepScreenOn(bool on) override;
    void scheduleReminder(const std::string& text, double delay) override;
    void cancelReminders() override;
    void copyToClipboard(const std::string& text) override;
    void quit() override;

    void openUrl(const std::string& url) override;
    void showUpdateDialog(const std::string& message, const std::string& url) override;
    void showOnlineVideo(const std::string& url) override;

    void showTextDialog(const TextDialogRequest& request) override;
    void closeTextDialog() override;

    void playVideo(const std::string& path) override;
    void stopVideo() override;

    void showWebView(ViewRect place, bool flag) override;
    // Takes an address and no rectangle; the place of the view is given to showWebView alone.
    void loadWebPage(const std::string& url) override;
    void removeWebView() override;
};

}  // namespace host
