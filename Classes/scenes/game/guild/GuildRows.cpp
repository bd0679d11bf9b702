/*
 * Ties kNavGuild to a factory that creates the Guild node and gives it the navigation delegate.
 */
#include "scenes/game/guild/Guild.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavGuild,
     [](NavigationDelegate* delegate) -> engine::Node* {
         Guild* guild = Guild::create();
         if (guild) guild->setDelegate(delegate);
         return guild;
     }},
};

}  // namespace
