/*
 * Updates the player from data keys such as coins and points, and announces a finished charge.
 */
#include "model/platform/AnalyticsManager.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "network/Replies.h"
#include "network/requests/PlayerRequests.h"

namespace replies {
namespace {

void user(JsonView, JsonView value) {
    models()->getUserModel()->parseUserInfo(value);
    // Runs after the parse, so the locks are judged by the new user data.
    updateLineUpLocks();
}

void coinChanged(JsonView, JsonView value) { player()->changeCoins(value.asInt64()); }

// Falls back to the current points, so an unreadable value changes nothing.
void getPoint(JsonView, JsonView value) { player()->updatePoints(value.asUInt(player()->getPoints())); }

void privileges(JsonView, JsonView value) { models()->getUserModel()->parsePrivileges(value); }

void getChargeResult(JsonView args, JsonView data) {
    int amount = data["cAmount"].asInt();
    // An amount of 0 means there is nothing to announce, so neither event, drops nor analytics
    // follow.
    if (amount == 0) return;
    globalEvents()->postNotification(kUserChargeSuc, engine::Integer::create(amount));
    showDrops(args);
    AnalyticsManager::sharedAnalyticsManager()->chargeSuccess(nullptr, amount);
}

const DataKeyRows kDataKeys{
    {"user", user},
    {"coin_change", coinChanged},
    {"point", getPoint},
    {"privileges", privileges},
};

const RequestRows kRequests{
    {requests::Charge_getResult, getChargeResult},
};

}  // namespace
}  // namespace replies
