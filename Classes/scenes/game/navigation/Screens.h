#pragma once

#include "scenes/game/navigation/NavigationDelegate.h"
#include "utils/Rows.h"

namespace engine {
class Node;
}

// What the navigation types lead to. Each feature adds the rows of its screens from a file of its own:
//
//     const ScreenRows kScreens{{kNavPve, [](NavigationDelegate*) -> engine::Node* { return Pve::create(); }}};
//
// A type without a row shows the home screen.
using ScreenFactory = engine::Node* (*)(NavigationDelegate* delegate);

struct ScreenType {
    using Key = navigation::NavigationType;
    using Name = int;
    using Value = ScreenFactory;
    static constexpr const char* kWhat = "navigation type";
    static int name(Key key) { return key; }
};
using ScreenRows = Rows<ScreenType>;

// What a screen starts reading on the loader threads while the home screen, which leads to it, is built: what its
// code shows at once on entry and no layout names, such as its animations.
//
//     const ScreenAheadRows kAhead{{kNavDestiny, &Destiny::readAhead}};
struct ScreenAheadType : ScreenType {
    using Value = void (*)();
    static constexpr const char* kWhat = "navigation type read ahead";
};
using ScreenAheadRows = Rows<ScreenAheadType>;
void readScreensAhead();

// A screen that its state closes, such as the prizes once every one is drawn: its navigation type opens nothing, which
// is no fault of the screen's.
//
//     const ScreenClosedRows kClosed{{kNavPrize, [] { return prizeModel()->isDone(); }}};
struct ScreenClosedType : ScreenType {
    using Value = bool (*)();
    static constexpr const char* kWhat = "navigation type that its state closes";
};
using ScreenClosedRows = Rows<ScreenClosedType>;
bool isScreenClosed(navigation::NavigationType type);

// A new screen for a navigation type: the home screen for one that has none of its own. Null when it cannot be built.
engine::Node* createScreen(navigation::NavigationType type, NavigationDelegate* delegate);
bool isHomeScreen(const engine::Node* screen);
