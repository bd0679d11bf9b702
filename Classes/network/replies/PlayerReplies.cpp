#include "model/config/ConfigModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/user/UserModel.h"
#include "model/weekly/WeeklyModel.h"
#include "network/Replies.h"
#include "utils/TimeUtil.h"

namespace replies {
namespace {

void user(JsonView, JsonView value) {
    models()->getUserModel()->parseUserInfo(value);
    updateLineUpLocks();
}

void coinChanged(JsonView, JsonView value) { player()->changeCoins(value.asInt64()); }

void getPoint(JsonView, JsonView value) { player()->updatePoints(value.asUInt(player()->getPoints())); }

void privileges(JsonView, JsonView value) { models()->getUserModel()->parsePrivileges(value); }

void overrideConfig(JsonView data, const char* key, const char* fallback) {
    models()->getConfigModel()->setConfigByKey(key, data.has(key) ? data[key].asText().c_str() : fallback);
}

void initData(JsonView, JsonView data) {
    TimeUtil::init(data["timezone"].asString().c_str());
    overrideConfig(data, "SETTING_CONFIG", "");
    overrideConfig(data, "DISABLE_QXV", "");
    overrideConfig(data, "IN_APPROVAL", "0");
    overrideConfig(data, "DISABLE_ACTIVENESS", "0");
    models()->getWeeklyModel()->parseInfo(data["weeklyTypes"]);
    models()->getWeeklyModel()->setOpenTs(data["weeklyStartTs"].asUInt());
    // TODO: sharing, reminders, prizes, announcements, analytics account, plug-in info and ads.
}

void getChargeResult(JsonView args, JsonView data) {
    int amount = data["cAmount"].asInt();
    if (amount == 0) return;
    globalEvents()->postNotification("user charge suc", engine::Integer::create(amount));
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
    {"System_init", initData},
    {"Charge_getResult", getChargeResult},
};

}  // namespace
}  // namespace replies
