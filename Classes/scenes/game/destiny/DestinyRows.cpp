/*
 * Ties one navigation ID to creating the destiny screen and to reading its effects ahead.
 */
#include "scenes/game/destiny/Destiny.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavDestiny, [](NavigationDelegate*) -> engine::Node* { return Destiny::create(); }},
};
const ScreenAheadRows kAhead{{navigation::kNavDestiny, &Destiny::readAhead}};

}  // namespace
