#pragma once

#include "scenes/game/navigation/NavigationDelegate.h"

namespace engine {
class Node;
}

// A new screen for a navigation type: the home screen for one that has none of its own. Null when it cannot be built.
engine::Node* createScreen(navigation::NavigationType type, NavigationDelegate* delegate);
bool isHomeScreen(const engine::Node* screen);
