/*
 * Maps kNavActivity to a maker that ignores the delegate and creates Activity.
 */
#include "scenes/game/activity/Activity.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavActivity, [](NavigationDelegate*) -> engine::Node* { return Activity::create(); }},
};

}  // namespace
