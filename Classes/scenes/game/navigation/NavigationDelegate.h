#pragma once

#include "model/navigation/NavigationType.h"

class DPopup;

namespace engine {
class Object;
}

// What a screen may ask of the game scene.
class NavigationDelegate {
public:
    virtual ~NavigationDelegate() = default;

    // `force` rebuilds the screen on show; the new screen finds `userObject` as its node's user object.
    virtual void NavigateTo(navigation::NavigationType type, bool force = false,
                            engine::Object* userObject = nullptr) = 0;
    // Both return the popup, and ignore null. Activity popups wait while a forced tutorial step runs.
    virtual DPopup* openPopup(DPopup* popup) = 0;
    virtual DPopup* openActivityPopup(DPopup* popup) = 0;
    virtual void showAnnounce() = 0;
};
