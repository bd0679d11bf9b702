/*
 * Registers the team screen under kNavTeam; the navigation delegate passed in is not used.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/team/Team.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavTeam, [](NavigationDelegate*) -> engine::Node* { return Team::create(); }},
};

}  // namespace
