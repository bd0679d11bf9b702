#include "components/BackKeyInterface.h"

#include "components/DPopup.h"
#include "components/Observing.h"

Callback<>& BackKeyInterface::defaultAction() {
    // Never destroyed, so it stays usable while other statics are torn down.
    static auto& action = *new Callback<>;
    return action;
}

bool pressBackKey(engine::Node* view) {
    // Keeps the view alive until the return, as its handler may close it.
    RefPtr<engine::Node> held = view;
    if (auto* base = dynamic_cast<Observing*>(view); base && base->closeOnBackKey()) return true;
    // Asked before the screen rule, so a view that is both answers as a popup.
    if (auto* popup = dynamic_cast<DPopup*>(view)) {
        popup->onBackKey();
        return true;
    }
    if (auto* screen = dynamic_cast<BackKeyInterface*>(view)) {
        screen->onBackKey();
        return true;
    }
    return false;
}
