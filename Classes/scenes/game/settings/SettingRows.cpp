/*
 * Maps kNavSetting to a factory that creates the Setting screen with its navigation delegate.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/settings/Setting.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavSetting, [](NavigationDelegate* delegate) -> engine::Node* { return Setting::create(delegate); }},
};

}  // namespace
