#include "engine/input/TextInput.h"

namespace engine {
namespace {

struct Dialog {
    TextInput::Opener opener;
    std::function<void()> closer;
    Callback<const std::string&> onResult;
    Callback<> onHide;
};

Dialog& dialog() {
    static auto& state = *new Dialog;
    return state;
}

}  // namespace

void TextInput::open(const TextRequest& request, Callback<const std::string&> onResult, Callback<> onHide) {
    dialog().onHide = std::move(onHide);
    dialog().onResult = std::move(onResult);
    if (dialog().opener) dialog().opener(request);
}

bool TextInput::closeFor(const Object* opener) {
    if (!opener || dialog().onResult.target() != opener) return false;
    dialog().onResult = {};
    dialog().onHide = {};
    if (dialog().closer) dialog().closer();
    return true;
}

void TextInput::setOpener(Opener opener) { dialog().opener = std::move(opener); }

void TextInput::setCloser(std::function<void()> closer) { dialog().closer = std::move(closer); }

void TextInput::hide() { dialog().onHide(); }

void TextInput::finish(const std::string& text) { dialog().onResult(text); }

}  // namespace engine
