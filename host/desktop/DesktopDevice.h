#pragma once

#include "engine/base/RefPtr.h"
#include "host/Device.h"
#include "host/Native.h"

namespace engine {
class Node;
}

namespace host {

class TextDialog;
class VideoPanel;
class WebPanel;

// The device on a Linux desktop. Its text dialog, video and web view are panels that it draws over the game.
class DesktopDevice : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    std::string deviceId() override;
    std::string deviceInfo() override;
    std::string versionName() override;
    int networkType() override;
    double availableMemory() override;
    double usedMemory() override;

    void keepScreenOn(bool on) override;
    void copyToClipboard(const std::string& text) override;
    void quit() override { m_quit = true; }

    void openUrl(const std::string& url) override;
    void showUpdateDialog(const std::string& message, const std::string& url) override;
    void showOnlineVideo(const std::string& url) override { openUrl(url); }

    void showTextDialog(const TextDialogRequest& request) override;
    void closeTextDialog() override;

    void playVideo(const std::string& path) override;
    void stopVideo() override;

    void showWebView(ViewRect place, bool flag) override;
    void loadWebPage(const std::string& url) override;
    void removeWebView() override;

    // Input goes to the panels first, and to the game when they do not want it.
    void touch(native::TouchPhase phase, engine::Point pixel);
    void backKey();

    bool hasQuit() const { return m_quit; }
    // Null unless one is open.
    TextDialog* textDialog() const;

private:
    enum class Receiver { kNobody, kGame, kWebPanel };
    Receiver beginTouch(engine::Point point);

    engine::RefPtr<engine::Node> m_overlay;
    engine::RefPtr<TextDialog> m_textDialog;
    engine::RefPtr<VideoPanel> m_video;
    engine::RefPtr<WebPanel> m_web;
    Receiver m_receiver = Receiver::kNobody;
    engine::Point m_lastTouch;
    bool m_quit = false;
};

}  // namespace host
