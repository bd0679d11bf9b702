/*
 * Maps kNavAlchemy to the creation of the Alchemy screen, ignoring the delegate.
 */
#include "scenes/game/alchemy/Alchemy.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavAlchemy, [](NavigationDelegate*) -> engine::Node* { return Alchemy::create(); }},
};

}  // namespace
