#include <algorithm>
#include <string_view>

#include "model/config/ErrorTipModel.h"
#include "network/HttpClient.h"
#include "network/Replies.h"
#include "utils/FileUtil.h"

// The error codes that need more, or less, than their tip. Those that repair a model are with that model's rows.
namespace replies {
namespace {

void postWithTip(const char* event, JsonView reply) {
    std::string tip = models()->getErrorTipModel()->getErrorTip(reply["code"].asString());
    globalEvents()->postNotification(event, engine::String::create(tip));
}

void userNotLogin(JsonView, JsonView reply) {
    FileUtil::remove(HttpClient::cookieFile());
    postWithTip("user not login", reply);
}

void systemMaintain(JsonView, JsonView reply) { postWithTip("system maintain", reply); }

void theRoundEnded(JsonView, JsonView reply) { postWithTip("the round ended", reply); }

void soulNotEnough(JsonView record, JsonView reply) {
    showTip(record, reply);
    httpClient()->getSouls(nullptr, false);
}

void guildNeedsRefresh(JsonView record, JsonView reply) {
    showTip(record, reply);
    httpClient()->guildGet();
}

void friendsRequestsNeedRefresh(JsonView record, JsonView reply) {
    showTip(record, reply);
    httpClient()->friendGetNewRequest();
    httpClient()->getFriendRequests();
}

void noTip(JsonView, JsonView) {}

const ErrorRows kErrors{
    {"9000", userNotLogin},
    {"9005", systemMaintain},
    {"1707", theRoundEnded},
    {"1306", soulNotEnough},
    {"3501", guildNeedsRefresh},           // already in a guild
    {"3510", guildNeedsRefresh},           // permission denied
    {"3531", showTip},                     // already rescued
    {"3527", noTip},                       // too new in the guild for its boss
    {"3536", noTip},                       // the guild has no boss yet
    {"4404", friendsRequestsNeedRefresh},  // the other's list is full
    {"4407", friendsRequestsNeedRefresh},
};

}  // namespace

bool isForeseen(std::string_view code) {
    static constexpr std::string_view kShortages[]{
        "1002", "1003", "1004", "1005", "1006", "1007", "1009",  // coins, gems, stamina, items, level, VIP, attempts
        "1306", "2101", "2301", "1708", "1709", "4303",          // souls, arena, soul, tower points and power, resets
    };
    return std::ranges::find(kShortages, code) != std::end(kShortages);
}

}  // namespace replies
