/*
 * Looks up the rows that features register by navigation type: to build a screen, to tell whether
 * its state closes it, and to start its reads early.
 */
#include "scenes/game/navigation/Screens.h"

#include "scenes/game/home/HomeView.h"

using namespace navigation;

engine::Node* createScreen(NavigationType type, NavigationDelegate* delegate) {
    // The charge prize has no screen: the home screen shows, as for a type without one.
    if (type == kNavChargePrize) return nullptr;
    if (const ScreenFactory* factory = ScreenRows::find(int(type))) {
        engine::Node* screen = (*factory)(delegate);
        if (!screen) logError("the screen of navigation type {} could not be built, so home shows", int(type));
        return screen;
    }
    // A type without a row tries again as home; home without a row gives null, which ends the
    // recursion.
    return type == kNavHome ? nullptr : createScreen(kNavHome, delegate);
}

bool isScreenClosed(NavigationType type) {
    const ScreenClosedType::Value* closed = ScreenClosedRows::find(int(type));
    return closed && (*closed)();
}

void readScreensAhead() {
    for (const auto& row : ScreenAheadRows::all()) row.second();
}

bool isHomeScreen(const engine::Node* screen) { return dynamic_cast<const HomeView*>(screen); }
