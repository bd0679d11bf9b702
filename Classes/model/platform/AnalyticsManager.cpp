/*
 * Forwards game events to each analytics plug-in that loaded. Events pass through report, which
 * drops them while m_sysInited is false; they are not queued for later. Most go out as a function
 * name with parameters, while errors, events and timed events use the plug-in's own methods.
 * Charges also share the last order id, which links a result to the request before it.
 */
#include "model/platform/AnalyticsManager.h"

#include "engine/plugin/PluginRegistry.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "model/user/UserModel.h"

using engine::AnalyticsPlugin;
using std::string;

namespace {

constexpr unsigned kRoleCreatedStep = 1000;

string playerId() { return std::to_string(player()->getUserId()); }

}  // namespace

AnalyticsManager* AnalyticsManager::sharedAnalyticsManager() { return engine::singleton<AnalyticsManager>(); }

void AnalyticsManager::purgeAnalyticsManager() { engine::singletonSlot<AnalyticsManager>().reset(); }

bool AnalyticsManager::init() {
    PlatformModel* platform = models()->getPlatformModel();
    DictionaryOf<engine::String> appKeys = platform->getDictForAnalytics();
    for (const engine::Key& name : appKeys.keys()) {
        auto* plugin = engine::PluginRegistry::shared()->load<AnalyticsPlugin>(name.text());
        if (!plugin) continue;
        // These calls go straight to the plug-in and not through report, so they do not depend on
        // m_sysInited. The channel and the reporting options are set before the session starts.
        plugin->call("setChannel", {platform->getConfig()->getPlatform()});
        plugin->call("setChannelId", {platform->getConfig()->getChannelId()});
        plugin->call("setSessionReportsOnCloseEnabled", {true});
        plugin->call("setCrashReportingEnabled", {true});
        plugin->startSession(appKeys.at(name)->getValue());
        m_plugins.add(plugin);
    }
    // False when no plug-in could be loaded, which includes an empty key list.
    return !m_plugins.empty();
}

AnalyticsManager::~AnalyticsManager() {
    for (AnalyticsPlugin* plugin : m_plugins) {
        // The session has to end while the plug-in is still loaded.
        plugin->stopSession();
        engine::PluginRegistry::shared()->unload(plugin);
    }
}

template <class Method, class... Args>
void AnalyticsManager::report(Method method, const Args&... args) {
    if (!m_sysInited) return;
    // The method is a member pointer, so one loop serves calls of any signature. The arguments are
    // const references because every plug-in receives the same ones.
    for (AnalyticsPlugin* plugin : m_plugins) (plugin->*method)(args...);
}

void AnalyticsManager::callFuncWithParam(const string& function, const engine::PluginParams& params) {
    report(&AnalyticsPlugin::call, function, params);
}

void AnalyticsManager::reportUnlessZero(const char* function, int value) {
    // A value of 0 sends nothing; negative values are sent.
    if (value != 0) callFuncWithParam(function, {value});
}

void AnalyticsManager::initAccount(const string& id) {
    // The id goes out under both function names.
    callFuncWithParam("setAccountWithID", {id});
    callFuncWithParam("setAccountID", {id});
}

void AnalyticsManager::tutorialStep(unsigned step) {
    // Other steps are not reported. The player's name must already be set when this step is
    // reached.
    if (step == kRoleCreatedStep) callFuncWithParam("roleCreated", {player()->getUserName()});
}

void AnalyticsManager::missionFailed(const string& mission, const string& cause) {
    callFuncWithParam("onFailed", {mission, cause});
}

void AnalyticsManager::purchaseItem(const string& item, int count, double price) {
    // The price is narrowed to float, which keeps about seven significant digits.
    callFuncWithParam("onPurchase", {item, count, static_cast<float>(price), playerId()});
}

void AnalyticsManager::reward(double amount, const string& reason) {
    callFuncWithParam("onReward", {static_cast<float>(amount), reason});
}

void AnalyticsManager::chargeRequst(const string& orderId, const string& iapId, double amount, const string& currency,
                                    double virtualAmount, const string& paymentType) {
    // Stored before the report, so the id is remembered even when the report itself is dropped.
    m_lastOrderId = orderId;
    callFuncWithParam("onChargeRequst", {orderId, iapId, static_cast<float>(amount), currency,
                                         static_cast<float>(virtualAmount), paymentType});
}

void AnalyticsManager::chargeSuccess(const char* orderId, int amount) {
    // Null means the order requested last: after a request for "A1", a null id reports "A1". An
    // empty string is not null, so it is not replaced and nothing is sent. The stored id is kept
    // afterwards, and a second null call would report it again.
    string order = orderId ? orderId : m_lastOrderId;
    if (!order.empty()) callFuncWithParam("onChargeSuccess", {order, playerId(), std::to_string(amount)});
}

void AnalyticsManager::chargeFailed(const char* orderId) {
    // Falls back to the last requested order as chargeSuccess does, and stays silent when there
    // has been none.
    string order = orderId ? orderId : m_lastOrderId;
    if (!order.empty()) callFuncWithParam("onChargeFailed", {order, playerId()});
}

void AnalyticsManager::logErrorWithMsg(const string& name, const string& message) {
    report(&AnalyticsPlugin::logError, name, message);
}

void AnalyticsManager::logEventWithParamMap(const string& name, const engine::PluginInfo& details) {
    report(&AnalyticsPlugin::logEvent, name, details);
}

// Begin and end are matched by name alone, so both calls need the same one.
void AnalyticsManager::logTimedEventBegin(const string& name) { report(&AnalyticsPlugin::beginTimedEvent, name); }

void AnalyticsManager::logTimedEventEnd(const string& name) { report(&AnalyticsPlugin::endTimedEvent, name); }
