/*
 * Maps kNavActiveness to a maker that passes the navigation delegate to Activeness::create.
 */
#include "scenes/game/activeness/Activeness.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavActiveness,
     [](NavigationDelegate* delegate) -> engine::Node* { return Activeness::create(delegate); }},
};

}  // namespace
