/*
 * Loads the account and payment plug-ins named in the configuration, and passes calls and data
 * between them and the game. A login has two stages: the account plug-in reports success as an
 * event, and later setLoginCallBack takes the server's answer and sets m_platformUserId. That id
 * then selects the stored token text and goes into the login query, the server list query and the
 * purchase. Either plug-in can be absent, so each use of one is guarded.
 */
#include "model/platform/PlatformManager.h"

#include "components/BaseTips.h"
#include "engine/base/Settings.h"
#include "engine/plugin/PluginRegistry.h"
#include "model/DataManager.h"
#include "model/platform/MyPayResultListener.h"
#include "model/platform/PlatformEvents.h"
#include "model/platform/PlatformModel.h"
#include "model/user/UserModel.h"
#include "utils/Lang.h"
#include "utils/Query.h"
#include "utils/SystemUtil.h"

using engine::PluginInfo;
using engine::PluginRegistry;
using engine::Settings;
using std::to_string;

namespace {

class MyUserActionResult : public engine::UserListener {
    void onActionResult(engine::UserPlugin*, Result code, const std::string& message) override {
        if (code == kLoggedIn) globalEvents()->postNotification(PlatformManager::kLoggedIn);
        if (code == kInvited) globalEvents()->postNotification(kUserInviteSuc, engine::String::create(message));
        if (code == kLoggedOut) {
            // Posted before forgetUser runs, so at this point getUserId still gives the account
            // that is leaving.
            globalEvents()->postNotification(PlatformManager::kLoggedOut);
            platformManager()->forgetUser();
        }
    }
};

PlatformModel* model() { return models()->getPlatformModel(); }

std::string typedName() { return Settings::shared().getStringForKey(PlatformManager::kUserNameKey); }

std::string loginQuery(const std::string& user) {
    return Query().add("u", user).add("c", SystemUtil::getUDID()).add("et", SystemUtil::getDeviceInfo()).text();
}

}  // namespace

PlatformManager* PlatformManager::sharedPlatformManager() { return engine::singleton<PlatformManager>(); }

void PlatformManager::purgePlatformManager() { engine::singletonSlot<PlatformManager>().reset(); }

bool PlatformManager::init() {
    const platform::PlatformConfig* config = model()->getConfig();
    // This records that no plug-in is named, not that none is loaded. A named plug-in that fails
    // to load leaves both this false and m_user null, a third state that the methods below tell
    // apart.
    m_noUserPlugin = config->getUser().empty();
    if ((m_user = PluginRegistry::shared()->load<engine::UserPlugin>(config->getUser()))) {
        m_user->configure(model()->getParameter());
        m_user->setListener(engine::construct<MyUserActionResult>());
    } else if (!m_noUserPlugin) {
        logWarning("The account plug-in {} cannot be loaded", config->getUser());
    }
    if ((m_payment = PluginRegistry::shared()->load<engine::PaymentPlugin>(config->getIAP()))) {
        m_payment->configure(model()->getParameter());
        // Kept in a member as well as given to the plug-in, because startPayment calls onPayStart,
        // which is not one of the overridden listener methods.
        m_payListener = engine::construct<MyPayResultListener>();
        m_payment->setListener(m_payListener);
    }
    return true;
}

PlatformManager::~PlatformManager() {
    // The listeners are detached before the plug-ins are unloaded, so that no result reaches a
    // listener while this object is going away.
    if (m_user) m_user->setListener(nullptr);
    if (m_payment) m_payment->setListener(nullptr);
    PluginRegistry::shared()->unload(m_user);
    PluginRegistry::shared()->unload(m_payment);
}

bool PlatformManager::login() {
    if (m_user) m_user->login();
    // True means only that the plug-in was asked; the outcome comes later through
    // MyUserActionResult.
    return m_user;
}

// When a named plug-in failed to load the answer is false, and PlatformModel::setCurrentServer
// then stores nothing.
bool PlatformManager::isLogined() const { return m_user ? m_user->isLoggedIn() : m_noUserPlugin; }

bool PlatformManager::isGuess() const { return m_user && m_user->callBool("isGuessLogin"); }

std::string PlatformManager::getToken() const { return m_user ? m_user->getSessionId() : ""; }

void PlatformManager::forgetUser() {
    // The token text stays in the settings, but it is no longer looked up: without the id,
    // tokenKey changes from "KEY_TOKKEN_42" to "KEY_TOKKEN_".
    m_platformUserId.clear();
    model()->forgetMyServers();
}

void PlatformManager::showFourm() { callUser("showFourm", {model()->getConfig()->getFourmURL()}); }

void PlatformManager::commentApp() { callUser("commentApp", {model()->getConfig()->getCommentAppURL()}); }

bool PlatformManager::openURL(const std::string& first, const std::string& second) {
    return m_user && m_user->callBool("openFaceBookURL", {first, second});
}

void PlatformManager::callUser(const std::string& function, const engine::PluginParams& params) {
    if (m_user) m_user->call(function, params);
}

void PlatformManager::callBoth(const std::string& function, const PluginInfo& info) {
    if (m_payment) m_payment->call(function, {info});
    callUser(function, {info});
}

std::string PlatformManager::tokenKey() const { return "KEY_TOKKEN_" + m_platformUserId; }

std::string PlatformManager::getTypedName() const { return typedName(); }

std::string PlatformManager::getDefaultLoginParam() const { return loginQuery(typedName()); }

std::string PlatformManager::getLoginParam() {
    if (m_noUserPlugin) return getDefaultLoginParam();
    // A guest's session id serves as the user id. It is stored before the next line, since
    // tokenKey is built from it, and this is why the method is not const.
    if (isGuess()) m_platformUserId = getToken();
    // The stored part was encoded by setLoginCallBack, with the keys "e" and "s", so it is joined
    // on as it is; passing it through add would treat it as one value.
    return loginQuery(m_platformUserId) + '&' + Settings::shared().getStringForKey(tokenKey());
}

std::string PlatformManager::getLoginCBParam() const {
    // Tests the plug-in itself rather than m_noUserPlugin, so a plug-in that failed to load also
    // leads to the typed name.
    if (!m_user) return getDefaultLoginParam();
    return Query().add("u", m_user->callString("currentUserName")).add("t", getToken()).text();
}

std::string PlatformManager::getServersParam() const {
    return Query()
        .add("u", m_noUserPlugin ? typedName() : m_platformUserId)
        .add("p", model()->getConfig()->getServerPlatformId())
        .text();
}

void PlatformManager::setLoginCallBack(JsonView data) {
    // Has to come first, because tokenKey on the lines below uses the new id.
    m_platformUserId = data["plat_id"].asText();
    JsonView auth = data["plat_auth"];
    Settings::shared().setStringForKey(tokenKey(),
                                       Query().add("e", auth["expire"].asText()).add("s", auth["sig"].asText()).text());

    PluginInfo info{{"refresh_token_url", model()->getPlatformURL() + "/refresh.php"}};
    for (const char* key : {"access_token", "refresh_token", "expires_in", "plat_name"}) {
        // Keys that the reply lacks are left out instead of being sent as empty text.
        if (data.has(key)) info[key] = data[key].asText();
    }
    callBoth("GameLoginCB", info);
}

void PlatformManager::setGameInfoToPlugin() {
    const user::UserInfo* user = player();
    // Without a stored choice or a server list this is an empty record, not null, so its fields
    // can be read.
    const platform::ServerInfo* server = model()->getCurrentServer();
    callBoth("setGameInfo", {{"userId", to_string(user->getUserId())},
                             {"userName", user->getUserName()},
                             {"userLevel", to_string(user->getUserLv())},
                             {"userVipLevel", to_string(user->getVipLevel())},
                             {"userPoints", to_string(user->getPoints())},
                             {"userCoins", to_string(user->getCoins())},
                             {"serverId", to_string(server->getID())},
                             {"serverName", server->getName()}});
}

void PlatformManager::setServerInfoToPlugin() {
    // Here "userId" is the platform's account id, while setGameInfoToPlugin sends the game's own
    // user id under the same key.
    callBoth("setServerInfo", {{"userId", m_platformUserId},
                               {"serverId", to_string(model()->getCurrentServer()->getID())},
                               {"serverUrl", model()->getPlatformURL()}});
}

std::string PlatformManager::getPlatformSDKVersion() const { return m_payment ? m_payment->getSdkVersion() : ""; }

bool PlatformManager::startPayment() {
    if (!m_payment) return false;
    if (m_payment->isPaying()) {
        tips()->alert(localText("NowIsPaying"));
        return false;
    }
    // The start is announced before the callers invoke the plug-in, so that a result delivered
    // during that very call still finds m_paymentStarted set and posts "pay complete".
    m_payListener->onPayStart();
    return true;
}

bool PlatformManager::buy(platform::RechargeInfo* item, unsigned billno, const std::string& token) {
    // The item is tested first, so a null one neither shows the busy tip nor announces a payment.
    if (!item || !startPayment()) return false;
    m_payment->pay({{"ID", item->getIdentifier()},
                    {"name", to_string(item->getPoint())},
                    {"desc", item->getRechargeName()},
                    {"price", item->getPrice()},
                    {"billNO", to_string(billno)},
                    {"token", token},
                    {"platformUserId", m_platformUserId},
                    {"monthCardId", to_string(item->getMonthCardId())},
                    {"isMonthCard", item->getMonthCardId() != 0 ? "1" : "0"}});
    return true;
}

bool PlatformManager::buyPlatformVip() {
    if (!startPayment()) return false;
    m_payment->call("buyPlatformVip");
    return true;
}
