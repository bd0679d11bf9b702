/*
 * Ties the mail screen's navigation id to a factory that passes on the delegate.
 */
#include "scenes/game/mail/Mail.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavMail, [](NavigationDelegate* delegate) -> engine::Node* { return Mail::create(delegate); }},
};

}  // namespace
