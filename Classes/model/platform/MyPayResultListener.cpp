/*
 * Announces the start and end of a payment, and polls the server after a paid one. A paid result
 * leads to askResult, whose reply lands in onGetResult, which either stops or schedules askResult
 * again. The counter m_resultAsks bounds that loop.
 */
#include "model/platform/MyPayResultListener.h"

#include <cfloat>
#include <cmath>

#include "components/BaseTips.h"
#include "components/BusyLayer.h"
#include "model/DataManager.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/PlatformEvents.h"
#include "model/platform/PlatformModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/TimerUtil.h"

namespace {

constexpr float kDefaultRetryDelay = 5;

}  // namespace

void MyPayResultListener::onPayStart() {
    globalEvents()->postNotification(kPayStart);
    m_paymentStarted = true;
}

void MyPayResultListener::onPayResult(Result code, const std::string&, const engine::PluginInfo&) {
    if (code == kPaid) {
        m_resultAsks = 0;
        // After a logout nobody waits for the credit: the next login's player record shows it.
        if (models()->getUserModel()->getLogin()) askResult();
    } else if (code == kFailed) {
        tips()->alert(localText("PayFailed"));
        AnalyticsManager::sharedAnalyticsManager()->chargeFailed(nullptr);
    } else if (code == kBoughtPlatformVip) {
        globalEvents()->postNotification(kUserBuyPlatformVip);
    }
    // The exchange clears the flag as it reads it, so one start gives at most one "pay complete",
    // and a result without a start gives none.
    if (std::exchange(m_paymentStarted, false)) globalEvents()->postNotification(kPayComplete);
}

void MyPayResultListener::askResult() { httpClient()->getChargeResult({this, &MyPayResultListener::onGetResult}); }

void MyPayResultListener::onGetResult(JsonView, JsonView reply) {
    if (succeeded(reply) && reply["data"]["cAmount"].asInt() != 0) return;
    const platform::PlatformConfig* config = models()->getPlatformModel()->getConfig();
    int limit = static_cast<int>(config->getRetryCount());
    // The first request is not counted: a limit of 3 allows four requests in all, and a limit of 0
    // is taken as 1 and allows two. A negative limit allows no repeat.
    if (m_resultAsks >= (limit == 0 ? 1 : limit)) return;
    ++m_resultAsks;
    float delay = std::abs(config->getRetryDelay()) < FLT_EPSILON ? kDefaultRetryDelay : config->getRetryDelay();
    // The callback owns the BusyWait, so it lives as long as the timer keeps the callback.
    serverTimers()->scheduleOnce(
        {this, [this, busy = std::make_shared<BusyWait>(httpClient()->getBusyLayer())] { askResult(); }}, delay);
}
