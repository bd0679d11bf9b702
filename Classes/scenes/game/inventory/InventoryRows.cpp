/*
 * Registers the bag with navigation, so that kNavInventory creates an Inventory.
 */
#include "scenes/game/inventory/Inventory.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavInventory, [](NavigationDelegate*) -> engine::Node* { return Inventory::create(); }},
};

}  // namespace
