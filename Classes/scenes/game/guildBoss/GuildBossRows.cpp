/*
 * Ties kNavGuildBoss to a factory that creates GuildBoss and ignores the delegate.
 */
#include "scenes/game/guildBoss/GuildBoss.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavGuildBoss, [](NavigationDelegate*) -> engine::Node* { return GuildBoss::create(); }},
};

}  // namespace
