/*
 * Maps kNavGundam to a factory for the Gundam screen, ignoring the delegate.
 */
#include "scenes/game/gundam/Gundam.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavGundam, [](NavigationDelegate*) -> engine::Node* { return Gundam::create(); }},
};

}  // namespace
