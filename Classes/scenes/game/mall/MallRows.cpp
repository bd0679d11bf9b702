/*
 * Ties the shop's navigation id to a factory that leaves the delegate unused.
 */
#include "scenes/game/mall/Mall.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavMall, [](NavigationDelegate*) -> engine::Node* { return Mall::create(); }},
};

}  // namespace
