#pragma once

#include "engine/widget/MenuItem.h"
#include "scenes/game/navigation/NavigationDelegate.h"

// For a button whose tag is a navigation type. One without a tag leads nowhere.
inline void navigateByTag(NavigationDelegate* delegate, const engine::MenuItem* button) {
    if (delegate && button->getTag() > navigation::kNavNIL)
        delegate->NavigateTo(navigation::NavigationType(button->getTag()));
}
