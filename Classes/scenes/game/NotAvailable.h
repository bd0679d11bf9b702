#pragma once

#include <string>
#include <string_view>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/navigation/NavigationType.h"

// The one list of screens that the game leads to but does not have yet. Each shows a page that says so.
namespace NotAvailable {

// Null for a type that is not listed.
engine::Node* screen(navigation::NavigationType type);
engine::Node* weeklyScreen();

}  // namespace NotAvailable

class NotAvailableView : public DLayer, public LayoutOwner {
public:
    bool init(std::string_view name);
};
