/*
 * Ties kNavTower to a function that creates the Tower screen.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/tower/Tower.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavTower, [](NavigationDelegate*) -> engine::Node* { return Tower::create(); }},
};

}  // namespace
