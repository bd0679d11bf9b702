#include "model/Prompts.h"

#include "utils/Lang.h"

namespace prompts {

static Presenter& current() {
    static Presenter presenter;
    return presenter;
}

Presenter setPresenter(Presenter presenter) { return std::exchange(current(), std::move(presenter)); }

void tip(const std::string& text) {
    if (!current().tip) return logError("nothing can show the tip \"{}\"", text);
    current().tip(text);
}

void confirmIf(bool needed, const char* textKey, Callback<> action) {
    if (!needed) return action();
    if (!current().confirm) return logError("nothing can ask \"{}\"", textKey);
    current().confirm(localText(textKey), std::move(action));
}

}  // namespace prompts
