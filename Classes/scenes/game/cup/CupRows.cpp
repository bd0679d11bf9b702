/*
 * Maps the `kNavMatch` destination to a factory for the cup's screen.
 */
#include "scenes/game/cup/Match.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavMatch, [](NavigationDelegate* navigation) -> engine::Node* { return Match::create(navigation); }},
};

}  // namespace
