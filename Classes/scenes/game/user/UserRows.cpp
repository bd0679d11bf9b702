#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "scenes/game/user/UserInfoView.h"
#include "scenes/game/user/UserLevelup.h"

namespace {

const GameEventRows kEvents{
    {"user levelup", [](engine::Object*) { game()->openPopup(UserLevelup::create()); }},
    {"show user detail", [](engine::Object*) { UserInfoView::sharedUserInfoView()->userDetailsCallBack(); }},
};

}  // namespace
