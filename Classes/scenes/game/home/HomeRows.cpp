/*
 * Ties the home navigation type to a factory that builds HomeView with the given delegate.
 */
#include "scenes/game/home/HomeView.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavHome, [](NavigationDelegate* delegate) -> engine::Node* { return HomeView::create(delegate); }},
};

}  // namespace
