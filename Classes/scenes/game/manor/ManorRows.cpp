/*
 * Registers the manor screen's builder, which has no use for the delegate.
 */
#include "scenes/game/manor/Manor.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavManor, [](NavigationDelegate*) -> engine::Node* { return Manor::create(); }},
};

}  // namespace
