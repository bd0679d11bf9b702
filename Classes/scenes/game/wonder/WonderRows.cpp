/*
 * Ties the wonder screen's navigation id to its builder, which needs no delegate.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/wonder/Wonder.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavWonder, [](NavigationDelegate*) -> engine::Node* { return Wonder::create(); }},
};

}  // namespace
