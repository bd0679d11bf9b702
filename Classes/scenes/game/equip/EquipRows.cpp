/*
 * Maps kNavEquip to a factory that makes the Equip screen.
 */
#include "scenes/game/equip/Equip.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavEquip, [](NavigationDelegate*) -> engine::Node* { return Equip::create(); }},
};

}  // namespace
