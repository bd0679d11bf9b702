/*
 * Keeps the device that answers for the game in one pointer, and sends text input's requests to
 * open and close a dialog to whichever device is installed at that moment.
 */
#include "host/Device.h"

#include <utility>

#include "engine/input/TextInput.h"

namespace host {
namespace {

Device* installed = nullptr;

void openTextDialog(const engine::TextRequest& request) {
    auto [corner, size] = request.place;
    Device::current().showTextDialog({.text = request.text,
                                      .inputMode = request.mode,
                                      .inputFlag = request.flag,
                                      .returnType = request.returnType,
                                      .maxLength = request.maxLength,
                                      .place = {int(corner.x), int(corner.y), int(size.width), int(size.height)},
                                      .fontSize = int(request.fontSize),
                                      .color = request.color});
}

}  // namespace

Device::Device() : m_previous(std::exchange(installed, this)) {
    engine::TextInput::setOpener(openTextDialog);
    engine::TextInput::setCloser([] { Device::current().closeTextDialog(); });
}

// Ending the installed device brings back the one it replaced: with A made first and then B, A
// answers again once B is gone.
Device::~Device() {
    if (installed == this) installed = m_previous;
}

Device& Device::current() {
    if (!installed) {
        // The constructor itself sets `installed`, so later calls skip this branch and later
        // devices have this one to return to.
        static Device* bare = new Device;
        return *bare;
    }
    return *installed;
}

}  // namespace host
