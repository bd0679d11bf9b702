/*
 * Registers the soul-hunting screen under its navigation id, with one row to create it and one to
 * read ahead.
 */
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/soulHunter/SoulHunter.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavSoulHunter,
     [](NavigationDelegate* navigation) -> engine::Node* { return SoulHunter::create(navigation); }},
};
const ScreenAheadRows kAhead{{navigation::kNavSoulHunter, &SoulHunter::readAhead}};

}  // namespace
