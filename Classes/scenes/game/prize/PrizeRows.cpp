/*
 * Registers the builder of the prize screen, and closes its navigation type once the model reports
 * that the prizes are done.
 */
#include "model/DataManager.h"
#include "model/prize/PrizeModel.h"
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/prize/Prize.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavPrize, [](NavigationDelegate* delegate) -> engine::Node* { return Prize::create(delegate); }},
};

const ScreenClosedRows kClosed{{navigation::kNavPrize, [] { return models()->getPrizeModel()->isDone(); }}};

}  // namespace
