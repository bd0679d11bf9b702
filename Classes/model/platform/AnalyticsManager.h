/*
 * Turns moments of play into named calls on the analytics plug-ins. Most methods only choose a
 * function name, pack their arguments into a parameter list and hand both to callFuncWithParam.
 * Missions take the route of timed events, and account details that are plain numbers go through
 * reportUnlessZero. The charge methods belong together: a request comes first, because a later
 * success or failure may leave out the order id and rely on m_lastOrderId.
 */
#pragma once

#include "engine/plugin/PluginKinds.h"
#include "utils/Core.h"

// Reports what the player does to every analytics plug-in. Until `setSysInited(true)` all reports are dropped.
class AnalyticsManager : public engine::Object {
public:
    static AnalyticsManager* sharedAnalyticsManager();
    static void purgeAnalyticsManager();
    ~AnalyticsManager() override;
    // False when no plug-in started.
    bool init();

    bool getSysInited() const { return m_sysInited; }
    // Only the flag changes here: the call itself reports nothing, and passing false closes the
    // gate again.
    void setSysInited(bool inited) { m_sysInited = inited; }

    void callFuncWithParam(const std::string& function, const engine::PluginParams& params = {});

    void onResume() { callFuncWithParam("onResume"); }
    void onPause() { callFuncWithParam("onPause"); }
    // Nothing here remembers which view is open, so the caller has to give the name again to
    // viewEnd.
    void viewBegin(const std::string& name) { callFuncWithParam("viewBegin", {name}); }
    void viewEnd(const std::string& name) { callFuncWithParam("viewEnd", {name}); }

    void initAccount(const std::string& id);
    void registerUser(const std::string& id) { callFuncWithParam("registerUser", {id}); }
    // The level is passed as an int, whereas userLevelUp passes text: 12 here, "12" there.
    void login(const std::string& account, int level) { callFuncWithParam("roleLoginWithAccount", {account, level}); }
    void logout(const std::string& account, int level) { callFuncWithParam("roleLogoutWithAccount", {account, level}); }
    void setGameServer(const std::string& name) { callFuncWithParam("setServer", {name}); }
    void setAccountName(const std::string& name) { callFuncWithParam("setAccountName", {name}); }
    void setAccountAge(int age) { reportUnlessZero("setAge", age); }
    void setAccountGender(int gender) { reportUnlessZero("setGender", gender); }
    void setAccountLevel(int level) { reportUnlessZero("setLevel", level); }
    void setAccountType(int type) { reportUnlessZero("setAccountType", type); }
    void setAccountVIPlevel(int level) { reportUnlessZero("setAccountVIPlevel", level); }

    void userLevelUp(unsigned level) { callFuncWithParam("userLevelUp", {std::to_string(level)}); }
    void unlockNewChapter(unsigned id) { callFuncWithParam("unlockNewChapter", {std::to_string(id)}); }
    // Only the step that names the player is reported.
    void tutorialStep(unsigned step);
    // The mission's name serves as the event's name, so missionCompleted needs exactly the text
    // that missionBegin got; otherwise the two calls name different events.
    void missionBegin(const std::string& mission) { logTimedEventBegin(mission); }
    void missionCompleted(const std::string& mission) { logTimedEventEnd(mission); }
    void missionFailed(const std::string& mission, const std::string& cause);

    void purchaseItem(const std::string& item, int count, double price);
    void reward(double amount, const std::string& reason);
    // PlatformModel::buy calls this just before it starts the payment, with the bill number as
    // text. A purchase that needed no order request is therefore reported under order "0".
    void chargeRequst(const std::string& orderId, const std::string& iapId, double amount, const std::string& currency,
                      double virtualAmount, const std::string& paymentType);
    // A null order id means that of the last request.
    void chargeSuccess(const char* orderId, int amount);
    // The payment listener passes null, since it does not read the product details that come with
    // a result.
    void chargeFailed(const char* orderId);

    void logErrorWithMsg(const std::string& name, const std::string& message = {});
    void logEventWithParamMap(const std::string& name, const engine::PluginInfo& details);
    void logTimedEventBegin(const std::string& name);
    void logTimedEventEnd(const std::string& name);

    // Too frequent to be worth reporting; a test may record them.
    virtual void logEventWithMsg(const std::string& /*event*/, const std::string& /*message*/) {}
    void useItem(const std::string& /*item*/, int /*count*/) {}
    void dropItem(const std::string& /*item*/, int /*count*/) {}

private:
    template <class Method, class... Args>
    void report(Method method, const Args&... args);
    void reportUnlessZero(const char* function, int value);

    ArrayOf<engine::AnalyticsPlugin> m_plugins;
    std::string m_lastOrderId;
    bool m_sysInited = false;
};
