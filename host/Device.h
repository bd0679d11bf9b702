#pragma once

#include <string>

#include "engine/base/Color.h"

namespace host {

// In pixels of the view, y upwards.
struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const ViewRect&) const = default;
};

struct TextDialogRequest {
    std::string text;
    bool flag = true;
    int inputMode = 0, inputFlag = 0, returnType = 0;
    int maxLength = -1;  // in characters; no limit below 1
    ViewRect place;      // x and y are its top-left corner
    int fontSize = 0;
    engine::Color3B color;
};

// Everything that the game asks of the device it runs on. A service that a device lacks does nothing and answers with
// the default given here. The device answers back through host/Native.h. Main thread only.
class Device {
public:
    // Makes itself the device for as long as it lives.
    Device();
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& current();

    virtual std::string deviceId() { return {}; }
    virtual std::string deviceInfo() { return {}; }
    virtual std::string versionName() { return {}; }
    virtual int networkType() { return 0; }
    virtual double availableMemory() { return 0; }
    virtual double usedMemory() { return 0; }

    virtual void keepScreenOn(bool /*on*/) {}
    virtual void scheduleReminder(const std::string& /*text*/, double /*delay*/) {}
    virtual void cancelReminders() {}
    virtual void copyToClipboard(const std::string& /*text*/) {}
    virtual void quit() {}

    virtual void openUrl(const std::string& /*url*/) {}
    virtual void showUpdateDialog(const std::string& /*message*/, const std::string& /*url*/) {}
    virtual void showOnlineVideo(const std::string& /*url*/) {}

    virtual void showTextDialog(const TextDialogRequest& /*request*/) {}
    // Closes it without a result.
    virtual void closeTextDialog() {}

    virtual void playVideo(const std::string& /*path*/) {}
    virtual void stopVideo() {}

    virtual void showWebView(ViewRect /*place*/, bool /*flag*/) {}
    virtual void loadWebPage(const std::string& /*url*/) {}
    virtual void removeWebView() {}

private:
    Device* m_previous;
};

}  // namespace host
