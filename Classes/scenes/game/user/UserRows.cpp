/*
 * Connects two game events to the user screens: kUserLevelup opens a newly made UserLevelup popup,
 * and kShowUserDetail calls the shared UserInfoView.
 */
#include "model/user/UserEvents.h"
#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "scenes/game/user/UserInfoView.h"
#include "scenes/game/user/UserLevelup.h"

namespace {

const GameEventRows kEvents{
    {kUserLevelup, [](engine::Object*) { game()->openPopup(UserLevelup::create()); }},
    {kShowUserDetail, [](engine::Object*) { UserInfoView::sharedUserInfoView()->userDetailsCallBack(); }},
};

}  // namespace
