#include "model/Prompts.h"

#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "utils/Lang.h"

namespace prompts {

void tip(const std::string& text) { tips()->alert(text); }

void confirmIf(bool needed, const char* textKey, Callback<> action) {
    if (!needed) return action();
    DMessageBox::confirm(localText(textKey), std::move(action));
}

}  // namespace prompts
