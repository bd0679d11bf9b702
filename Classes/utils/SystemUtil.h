#pragma once

#include <string>

// The device's services. Main thread only; a service that the device lacks does nothing and gives "" or 0.
class SystemUtil {
public:
    static constexpr int kNetworkMobileData = 2;

    static std::string getUDID();
    static std::string getDeviceInfo();
    static std::string getVersion();
    static int getNetworkStatus();
    static double availableMemory();
    static double usedMemory();
    static bool isNBDevice() { return false; }

    // True keeps the screen on.
    static void setIdleTimerDisabled(bool disabled);
    // A reminder after `delay` seconds; a null text does nothing.
    static void sendLocalNotification(const char* text, double delay);
    static void cancelNotification();
    static void copyToPasteBoard(const std::string& text);
    static void quitGame();
    static void hideMouseCursor() {}  // a phone has none

    // Links come from servers, so only http and https ones are followed.
    static bool isWebLink(const char* url);
    static void openURL(const char* url);
    static void updateGame(const char* url, const char* message);
    static void showOnlineVideo(const char* url);
};
