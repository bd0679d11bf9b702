#include "scenes/game/navigation/Screens.h"
#include "scenes/game/prize/Prize.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavPrize, [](NavigationDelegate* delegate) -> engine::Node* { return Prize::create(delegate); }},
};

}  // namespace
