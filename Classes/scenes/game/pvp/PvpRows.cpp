/*
 * Maps kNavExperience and kNavLadder to one factory, so both targets open the same Pvp screen.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/pvp/Pvp.h"

namespace {

engine::Node* arena(NavigationDelegate* navigation) { return Pvp::create(navigation); }

const ScreenRows kScreens{
    {navigation::kNavExperience, arena},
    {navigation::kNavLadder, arena},
};

}  // namespace
