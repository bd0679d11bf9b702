/*
 * Ties the wish screen's navigation id to the function that builds it.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/wish/Wish.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavWish, [](NavigationDelegate* delegate) -> engine::Node* { return Wish::create(delegate); }},
};

}  // namespace
