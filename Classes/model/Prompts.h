#pragma once

#include <functional>

#include "utils/Core.h"

// How models, which know no views, address the player.
namespace prompts {

struct Presenter {
    std::function<void(const std::string& text)> tip;
    // Shows a box with OK and cancel, and calls back on OK only.
    std::function<void(const std::string& text, Callback<> onConfirmed)> confirm;
};

// Set by the UI toolkit. Returns the one it replaces.
Presenter setPresenter(Presenter presenter);

void tip(const std::string& text);
// Asks first when `needed`; otherwise acts at once.
void confirmIf(bool needed, const char* textKey, Callback<> action);

}  // namespace prompts
