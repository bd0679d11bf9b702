/*
 * Registers the Strategy screen under kNavStrategy; its factory ignores the navigation delegate.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/strategy/Strategy.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavStrategy, [](NavigationDelegate*) -> engine::Node* { return Strategy::create(); }},
};

}  // namespace
