/*
 * Shared helpers for the reply handlers: lookup of a data key's handler, the default error tip,
 * and the notifications that make the scene show awards or battles. Nothing here changes a model
 * directly, except through the handler that applyDataKey() calls.
 */
#include "network/Replies.h"

#include "model/battle/BattleEvents.h"
#include "model/config/ErrorTipModel.h"
#include "model/drop/DropEvents.h"
#include "model/platform/AnalyticsManager.h"
#include "network/HttpClient.h"
#include "network/HttpHandler.h"
#include "utils/Notification.h"

namespace replies {

void applyDataKey(std::string_view name, JsonView args, JsonView value) {
    // A name without a row is passed over silently, just as a null value is.
    auto row = DataKeyRows::all().find(name);
    if (row != DataKeyRows::all().end() && !value.isNull()) row->second(args, value);
}

int lastResponseTime() { return httpClient()->getHttpHandler()->getLastResponseTime(); }

void showTip(JsonView, JsonView reply) { models()->getErrorTipModel()->showErrorTips(reply["code"].asString()); }

void showDrops(JsonView args, JsonView) {
    // The request's "uuid" is the only link between the awards and their popup, so the arguments
    // must carry it.
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(args["uuid"].asInt()));
}

void removeDrops(JsonView args, JsonView) {
    globalEvents()->postNotification(kRemoveDrops, engine::Integer::create(args["uuid"].asInt()));
}

void startBattle() { globalEvents()->postNotification(kStartBattle); }

void startBattle(int settlementKind) {
    globalEvents()->postNotification(kStartBattle, engine::Integer::create(settlementKind));
}

void logEvent(const char* event, const char* message) {
    AnalyticsManager::sharedAnalyticsManager()->logEventWithMsg(event, message);
}

}  // namespace replies
