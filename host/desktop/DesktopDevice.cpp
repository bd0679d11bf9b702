/*
 * Serves the game's requests on the desktop through SDL, Linux's /proc files and panels hung on an
 * overlay node that the director is given. Each kind of panel has one pointer, and opening a new
 * one first dismisses the old. Input takes the opposite way: touch and backKey offer it to the
 * open panels and pass on to the native calls what those leave. A touch's receiver is settled when
 * it begins and kept in m_receiver until the next one begins.
 */
#include "host/desktop/DesktopDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "host/desktop/TextDialog.h"
#include "host/desktop/VideoPanel.h"
#include "host/desktop/WebPanel.h"
#include "host/desktop/plugins/StandInDialog.h"
#include "host/desktop/plugins/StandIns.h"
#include "utils/BuildSettings.h"

namespace host {
namespace {

constexpr int kNetworkLocal = 1;
constexpr const char* kDeviceIdKey = "desktop.deviceId";
enum ZOrder { kWebZ, kVideoZ, kTextDialogZ };

// A line such as "MemAvailable:  123456 kB".
double megabytesIn(const char* file, std::string_view field) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The number is what stands after the field: "MemAvailable:  123456 kB" is trimmed to
        // "123456 kB" and gives 123456 / 1024 = 120.5625. The division relies on the kernel giving
        // these fields in kB.
        if (line.starts_with(field)) return engine::toDouble(engine::trim(line.substr(field.size()))) / 1024;
    }
    // Also the answer when the file cannot be opened, as the loop then reads no line.
    return 0;
}

engine::Rect toWorld(ViewRect place) {
    return engine::View::shared().pixelsToWorld(engine::Rect(place.x, place.y, place.width, place.height));
}

// Works on an empty pointer too, so callers need not ask whether a panel is open.
template <class Panel>
void dismiss(engine::RefPtr<Panel>& panel) {
    if (panel) panel->removeFromParent();
    panel.reset();
}

}  // namespace

DesktopDevice::DesktopDevice() : m_overlay(engine::Node::create()) {
    engine::Director::shared()->setOverlay(m_overlay);
    addStandInPlugins();
}

// The director lets go of the overlay here, before the members, m_overlay among them, are
// released.
DesktopDevice::~DesktopDevice() { engine::Director::shared()->setOverlay(nullptr); }

// Drawn once for each data folder, so that it tells nothing about the machine.
std::string DesktopDevice::deviceId() {
    engine::Settings& settings = engine::Settings::shared();
    if (settings.getStringForKey(kDeviceIdKey).empty()) {
        std::random_device draw;
        // Each draw is padded to eight digits, 0x1a becoming "0000001a", so the id has 32
        // hexadecimal digits whatever is drawn. Once stored, it is returned by later calls
        // unchanged.
        settings.setStringForKey(kDeviceIdKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw()));
    }
    return settings.getStringForKey(kDeviceIdKey);
}

std::string DesktopDevice::deviceInfo() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string DesktopDevice::versionName() { return build::kVersion; }

int DesktopDevice::networkType() { return kNetworkLocal; }

double DesktopDevice::availableMemory() { return megabytesIn("/proc/meminfo", "MemAvailable:"); }

// VmRSS is the part of this process's memory that is resident in RAM, not all that it has
// reserved.
double DesktopDevice::usedMemory() { return megabytesIn("/proc/self/status", "VmRSS:"); }

void DesktopDevice::keepScreenOn(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void DesktopDevice::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::logWarning("Cannot copy the text: {}", SDL_GetError());
}

void DesktopDevice::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::logWarning("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::showUpdateDialog(const std::string& message, const std::string& url) {
    enum Answer { kLater, kUpdate };
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kUpdate, "Update"},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kLater, "Later"}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 nullptr,
                                 "A new version of Tarv",
                                 message.c_str(),
                                 std::size(buttons),
                                 buttons,
                                 nullptr};
    // Starting from kLater means that a box that cannot be shown opens no page; the address then
    // goes to the log instead. The page opens only on a press of "Update".
    int answer = kLater;
    if (SDL_ShowMessageBox(&box, &answer) != 0) engine::logWarning("There is a new version at {}", url);
    if (answer == kUpdate) openUrl(url);
}

void DesktopDevice::showTextDialog(const TextDialogRequest& request) {
    dismiss(m_textDialog);
    ViewRect place = request.place;
    // The request gives the top-left corner with y upwards, while the rectangle is wanted from its
    // bottom: a top at 500 and a height of 40 give y = 460.
    place.y -= place.height;
    m_textDialog = TextDialog::create(request, toWorld(place));
    m_overlay->addChild(m_textDialog, kTextDialogZ);
    // Comes last, so that the box hides its own text only once the dialog is there to show it.
    native::hideEditedText();
}

void DesktopDevice::closeTextDialog() { dismiss(m_textDialog); }

TextDialog* DesktopDevice::textDialog() const {
    // A dialog that has left the overlay may still be held by m_textDialog. Asking for its parent
    // makes it count as closed, so it takes no more touches or back keys.
    return m_textDialog && m_textDialog->getParent() ? m_textDialog.get() : nullptr;
}

void DesktopDevice::playVideo(const std::string& path) {
    dismiss(m_video);
    m_video = VideoPanel::create(path);
    m_overlay->addChild(m_video, kVideoZ);
}

void DesktopDevice::stopVideo() { dismiss(m_video); }

// Starts with a new panel every time, so the page comes from a loadWebPage after this call; before
// it, that call has no panel to load into and does nothing.
void DesktopDevice::showWebView(ViewRect place, bool) {
    dismiss(m_web);
    m_web = WebPanel::create(toWorld(place));
    m_overlay->addChild(m_web, kWebZ);
}

void DesktopDevice::loadWebPage(const std::string& url) {
    if (m_web) m_web->load(url);
}

void DesktopDevice::removeWebView() { dismiss(m_web); }

DesktopDevice::Receiver DesktopDevice::beginTouch(engine::Point point) {
    // A touch beside the dialog ends the typing and goes on to what it touches.
    if (TextDialog* dialog = textDialog()) {
        // kNobody keeps the rest of this touch from the game as well, even if the finger then
        // moves off the dialog.
        if (dialog->containsWorldPoint(point)) return Receiver::kNobody;
        dialog->accept();
    }
    return m_web && m_web->containsWorldPoint(point) ? Receiver::kWebPanel : Receiver::kGame;
}

void DesktopDevice::touch(native::TouchPhase phase, engine::Point pixel) {
    engine::Point point = engine::View::shared().frameToWorld(pixel);
    if (phase == native::TouchPhase::kBegan) {
        m_receiver = beginTouch(point);
        m_lastTouch = point;
    }
    // The game gets the raw pixel, because native::touch converts it itself. The pointer is always
    // finger 0.
    if (m_receiver == Receiver::kGame) native::touch(phase, 0, pixel);
    // A drag from y = 300 to 320 scrolls by 20, and goes on scrolling when it leaves the panel.
    // The pointer is tested again because the panel may have been removed since the touch began.
    if (m_receiver == Receiver::kWebPanel && m_web) m_web->scrollBy(point.y - m_lastTouch.y);
    m_lastTouch = point;
}

void DesktopDevice::backKey() {
    if (TextDialog* dialog = textDialog()) return dialog->cancel();
    if (StandInDialog::takeBackKey()) return;
    native::backKey();
}

}  // namespace host
