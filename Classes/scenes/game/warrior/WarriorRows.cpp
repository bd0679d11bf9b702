/*
 * Registers the factory that creates the Warrior screen for its navigation type.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/warrior/Warrior.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavWarrior, [](NavigationDelegate*) -> engine::Node* { return Warrior::create(); }},
};

}  // namespace
