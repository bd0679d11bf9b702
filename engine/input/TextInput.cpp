/*
 * Joins whoever wants a text to the platform's dialog through one shared state. Opening stores the
 * callbacks and then calls the platform's opener; the platform answers through hide(), edit() and
 * finish(). The target of the result callback stands for the opener, and closeFor() and typed()
 * refuse anyone else.
 */
#include "engine/input/TextInput.h"

#include <optional>

namespace engine {
namespace {

struct Dialog {
    TextInput::Opener opener;
    std::function<void()> closer;
    Callback<const std::string&> onResult;
    Callback<> onHide;
    std::optional<std::string> typed;
};

Dialog& dialog() {
    // Never destroyed, so that late calls at exit still find it.
    static auto& state = *new Dialog;
    return state;
}

}  // namespace

void TextInput::open(const TextRequest& request, Callback<const std::string&> onResult, Callback<> onHide) {
    dialog().onHide = std::move(onHide);
    dialog().onResult = std::move(onResult);
    dialog().typed.reset();
    if (dialog().opener) dialog().opener(request);
}

bool TextInput::closeFor(const Object* opener) {
    if (!opener || dialog().onResult.target() != opener) return false;
    // Emptied before the closer runs, so that a result sent while closing reaches nobody.
    dialog().onResult = {};
    dialog().onHide = {};
    dialog().typed.reset();
    if (dialog().closer) dialog().closer();
    return true;
}

void TextInput::setOpener(Opener opener) { dialog().opener = std::move(opener); }

void TextInput::setCloser(std::function<void()> closer) { dialog().closer = std::move(closer); }

void TextInput::hide() { dialog().onHide(); }

const std::string* TextInput::typed(const Object* opener) {
    const bool open = opener && dialog().onResult.target() == opener && dialog().typed;
    return open ? &*dialog().typed : nullptr;
}

void TextInput::edit(const std::string& text) { dialog().typed = text; }

void TextInput::finish(const std::string& text) {
    // Reset first: during the result callback typed() already gives nothing.
    dialog().typed.reset();
    dialog().onResult(text);
}

}  // namespace engine
