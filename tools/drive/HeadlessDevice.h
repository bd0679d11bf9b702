#pragma once

#include <vector>

#include "host/desktop/DesktopDevice.h"

namespace drive {

// The desktop's device, except that what would leave the game is only written down.
class HeadlessDevice : public host::DesktopDevice {
public:
    void openUrl(const std::string& url) override { links.push_back(url); }
    void showUpdateDialog(const std::string&, const std::string& url) override { links.push_back(url); }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    void scheduleReminder(const std::string& text, double) override { reminders.push_back(text); }
    void cancelReminders() override { reminders.clear(); }
    int networkType() override { return network; }

    std::vector<std::string> links, reminders;
    std::string clipboard;
    int network = DesktopDevice::networkType();
};

}  // namespace drive
