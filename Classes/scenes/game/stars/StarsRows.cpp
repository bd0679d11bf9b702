/*
 * Registers the stars screen under kNavStarsBag and hands it the navigation delegate.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/stars/StarsGetAndBagView.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavStarsBag,
     [](NavigationDelegate* delegate) -> engine::Node* { return StarsGetAndBagView::create(delegate); }},
};

}  // namespace
