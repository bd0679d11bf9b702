#pragma once

#include <string>
#include <string_view>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/navigation/NavigationType.h"

class DPopup;

// The one list of screens and popups that the game leads to but does not have yet. Each shows a page that says so.
namespace NotAvailable {

// Null for a type that is not listed.
engine::Node* screen(navigation::NavigationType type);
engine::Node* weeklyScreen();

// By the name of the missing class. `message` is what that popup would have told the player.
DPopup* popup(std::string_view name, const std::string& message = {});
// A popup that would open unasked stays away rather than announce its absence: null, which opens nothing.
inline DPopup* unaskedPopup(std::string_view /*name*/) { return nullptr; }
bool lists(std::string_view name);

}  // namespace NotAvailable

class NotAvailableView : public DLayer, public LayoutOwner {
public:
    bool init(std::string_view name);
};
