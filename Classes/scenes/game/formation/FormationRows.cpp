#include "scenes/game/formation/Formation.h"
#include "scenes/game/navigation/Screens.h"

namespace {

engine::Node* lineUp(NavigationDelegate*) { return Formation::create(); }

const ScreenRows kScreens{{navigation::kNavFormation, lineUp}, {navigation::kNavChangeFormation, lineUp}};

}  // namespace
