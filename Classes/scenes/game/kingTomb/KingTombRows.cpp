/*
 * Ties the king tomb navigation id to a factory making its screen.
 */
#include "scenes/game/kingTomb/KingTomb.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavKingTomb, [](NavigationDelegate*) -> engine::Node* { return KingTomb::create(); }},
};

}  // namespace
