// System_init: what the reply that completes a login sets up, besides its data keys.
#include "app/GameManager.h"
#include "app/ShareManager.h"
#include "model/announce/AnnounceModel.h"
#include "model/config/ConfigModel.h"
#include "model/platform/AdsManager.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "model/prize/PrizeModel.h"
#include "model/share/ShareModel.h"
#include "model/user/UserModel.h"
#include "model/weekly/WeeklyModel.h"
#include "network/Replies.h"
#include "network/requests/PlayerRequests.h"
#include "utils/TimeUtil.h"

namespace replies {
namespace {

constexpr int kAccountType = 11;
constexpr float kAdSeconds = 10;

// Sets one config key from the reply, or to the fallback if the reply lacks it: without
// IN_APPROVAL the config gets "0". An earlier value is thus overwritten either way. The text
// pointer is meant for the length of this call.
void overrideConfig(JsonView data, const char* key, const char* fallback) {
    models()->getConfigModel()->setConfigByKey(key, data.has(key) ? data[key].asText().c_str() : fallback);
}

// Reads the player's id, name and levels, so the user data must be in the model before this runs.
void startAnalytics() {
    AnalyticsManager* analytics = AnalyticsManager::sharedAnalyticsManager();
    const user::UserInfo* user = player();
    std::string id = std::to_string(user->getUserId());
    analytics->setSysInited(true);
    analytics->initAccount(id);
    analytics->setAccountType(kAccountType);
    analytics->setAccountName(user->getUserName());
    analytics->setAccountVIPlevel(user->getVipLevel());
    analytics->setAccountLevel(user->getUserLv());
    analytics->setGameServer(models()->getPlatformModel()->getCurrentServer()->getName());
    // A registration time next to the last login marks a new account: a difference of -1, 0 or 1
    // registers the user, one of 2 does not. The login is reported in both cases.
    if (std::abs(TimeUtil::getDiff(user->getRegTs(), user->getLastLoginTs())) <= 1) analytics->registerUser(id);
    analytics->login(id, user->getUserLv());
}

void initData(JsonView, JsonView data) {
    // The time zone is set before anything else in the reply is processed.
    TimeUtil::init(data["timezone"].asString().c_str());
    overrideConfig(data, "SETTING_CONFIG", "");
    overrideConfig(data, "DISABLE_QXV", "");
    overrideConfig(data, "IN_APPROVAL", "0");
    overrideConfig(data, "DISABLE_ACTIVENESS", "0");
    GameManager::sharedGameManager()->registerLocalNotification();

    models()->getPrizeModel()->parsePrize(data["award"]);
    models()->getAnnounceModel()->parseAnnounces(data["announces"]);
    ShareModel* sharing = models()->getShareModel();
    sharing->setShareTimes(data["sharedTimes"].asUInt());
    models()->getWeeklyModel()->parseInfo(data["weeklyTypes"]);
    models()->getWeeklyModel()->setOpenTs(data["weeklyStartTs"].asUInt());

    startAnalytics();
    platformManager()->setServerInfoToPlugin();
    platformManager()->setGameInfoToPlugin();
    // Just the text "0" turns ads off; a different text, such as "1", turns them on.
    AdsManager::sharedAdsManager()->setEnableAd(data["ENABLE_AD"].asText() != "0");
    AdsManager::sharedAdsManager()->showAds(kAdSeconds);
    // Reads the IN_APPROVAL value stored by overrideConfig above, so it must stay after that call.
    // Sharing is hidden here but not shown again if neither condition holds.
    if (!ShareManager::sharedShareManager() || configBool("IN_APPROVAL")) sharing->setHideShare(true);
}

const RequestRows kRequests{{requests::System_init, initData}};

}  // namespace
}  // namespace replies
