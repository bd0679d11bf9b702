#pragma once

#include "engine/plugin/PluginKinds.h"
#include "utils/Core.h"
#include "utils/EventName.h"
#include "utils/JsonView.h"

class MyPayResultListener;
namespace platform {
class RechargeInfo;
}

// The game's door to the platform's account and payment plug-ins. Their results arrive as global events.
class PlatformManager : public engine::Object {
public:
    static inline const EventName kLoggedIn{"login Succeed"};
    static inline const EventName kLoggedOut{"logout Succeed"};
    // The setting that holds the typed name.
    static constexpr const char* kUserNameKey = "KEY_USER_NAME";

    static PlatformManager* sharedPlatformManager();
    static void purgePlatformManager();
    ~PlatformManager() override;
    bool init();

    // The build has no accounts, and players log in by name. An account plug-in that failed to load does not count.
    bool getNoUserPlugin() const { return m_noUserPlugin; }
    // The account that the player typed at the way in, in a build without accounts.
    std::string getTypedName() const;
    // False when there is no plug-in to ask.
    bool login();
    // Always true for a build without accounts.
    bool isLogined() const;
    bool isGuess() const;
    std::string getToken() const;
    const std::string& getUserId() const { return m_platformUserId; }
    // After a logout, so that the next account cannot enter with this one's token.
    void forgetUser();

    void showUserCenter() { callUser("showCenter"); }
    void showBindAccount() { callUser("bindAccount"); }
    void showFourm();
    void commentApp();
    void sendAppInvite(const std::string& text) { callUser("sendAppInvite", {text}); }
    bool openURL(const std::string& first, const std::string& second);

    // Encoded queries for the platform's pages.
    std::string getDefaultLoginParam() const;
    std::string getLoginParam();
    std::string getLoginCBParam() const;
    std::string getServersParam() const;
    // Takes the data of a successful login callback.
    void setLoginCallBack(JsonView data);
    void setGameInfoToPlugin();
    void setServerInfoToPlugin();

    std::string getPlatformSDKVersion() const;
    // False when nothing was started.
    bool buy(platform::RechargeInfo* item, unsigned billno, const std::string& token);
    bool buyPlatformVip();

private:
    void callUser(const std::string& function, const engine::PluginParams& params = {});
    void callBoth(const std::string& function, const engine::PluginInfo& info);
    std::string tokenKey() const;
    bool startPayment();

    std::string m_platformUserId;
    bool m_noUserPlugin = false;
    RefPtr<engine::UserPlugin> m_user;
    RefPtr<engine::PaymentPlugin> m_payment;
    RefPtr<MyPayResultListener> m_payListener;
};

inline PlatformManager* platformManager() { return PlatformManager::sharedPlatformManager(); }
