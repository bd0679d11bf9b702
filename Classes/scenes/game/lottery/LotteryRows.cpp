/*
 * Ties the lottery's navigation id to a factory that hands the delegate to the screen.
 */
#include "scenes/game/lottery/Lottery.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavLottery, [](NavigationDelegate* delegate) -> engine::Node* { return Lottery::create(delegate); }},
};

}  // namespace
