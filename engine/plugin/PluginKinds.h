/*
 * Declares the calls that the game makes on each kind of service and, for the kinds that report,
 * the listener that hears the outcome. A platform's subclass does the work behind the virtual
 * methods and hands the outcome to the protected `report`, which passes it to the listener, or
 * drops it when none is set. Besides the listener, only payments keep state between a call and its
 * result.
 */
#pragma once

#include "engine/plugin/Plugin.h"

// The interface of each kind of plug-in, with its listener.
namespace engine {

class UserPlugin;

class UserListener : public Object {
public:
    enum Result { kLoggedIn = 0, kLoginFailed = 1, kLoggedOut = 2, kInvited = 3 };
    virtual void onActionResult(UserPlugin* plugin, Result code, const std::string& message) = 0;
};

class UserPlugin : public ReportingPlugin<UserListener> {
public:
    // `PluginRegistry` builds its key from this constant, so `load<UserPlugin>(name)` looks under
    // `kUser` and then casts what it finds to this class.
    static constexpr PluginKind kKind = PluginKind::kUser;

    virtual void login() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::string getSessionId() const = 0;

protected:
    void report(UserListener::Result code, const std::string& message = {}) {
        // The local copy holds a reference of its own, so the listener outlives its callback even
        // if that replaces it through `setListener`.
        if (auto listener = m_listener) listener->onActionResult(this, code, message);
    }
};

class PaymentListener : public Object {
public:
    enum Result { kPaid = 0, kFailed = 1, kCancelled = 2, kBoughtPlatformVip = 5 };
    virtual void onPayResult(Result code, const std::string& message, const PluginInfo& product) = 0;
};

class PaymentPlugin : public ReportingPlugin<PaymentListener> {
public:
    static constexpr PluginKind kKind = PluginKind::kPayment;

    // From `pay` until its result.
    bool isPaying() const { return m_paying; }
    void pay(const PluginInfo& product) {
        // Both fields are set before `startPayment`, because a subclass may report from inside it;
        // set afterwards, they would mark a finished payment as still running.
        m_paying = true;
        m_product = product;
        startPayment(product);
    }
    virtual std::string getSdkVersion() const = 0;

protected:
    // Must end in one `report`.
    virtual void startPayment(const PluginInfo& product) = 0;
    void report(PaymentListener::Result code, const std::string& message = {}) {
        // Cleared before the callback, and the product is moved out as the argument is made, so a
        // listener may call `pay` again from `onPayResult` without the new payment's state being
        // wiped.
        m_paying = false;
        if (auto listener = m_listener) listener->onPayResult(code, message, std::exchange(m_product, {}));
    }

private:
    bool m_paying = false;
    PluginInfo m_product;
};

class AnalyticsPlugin : public Plugin {
public:
    static constexpr PluginKind kKind = PluginKind::kAnalytics;

    virtual void startSession(const std::string& appKey) = 0;
    virtual void stopSession() = 0;
    virtual void logError(const std::string& name, const std::string& message) = 0;
    virtual void logEvent(const std::string& name, const PluginInfo& details) = 0;
    virtual void beginTimedEvent(const std::string& name) = 0;
    virtual void endTimedEvent(const std::string& name) = 0;
};

class AdsListener : public Object {
public:
    enum Result { kShown = 0, kDismissed = 1 };
    virtual void onAdsResult(Result code, const std::string& message) = 0;
};

class AdsPlugin : public ReportingPlugin<AdsListener> {
public:
    static constexpr PluginKind kKind = PluginKind::kAds;

    virtual void showAds(const PluginInfo& info, int position) = 0;
    virtual void hideAds(const PluginInfo& info) = 0;

protected:
    void report(AdsListener::Result code, const std::string& message = {}) {
        if (auto listener = m_listener) listener->onAdsResult(code, message);
    }
};

class ShareListener : public Object {
public:
    enum Result { kShared = 0, kFailed = 1, kCancelled = 2 };
    virtual void onShareResult(Result code, const std::string& message) = 0;
};

class SharePlugin : public ReportingPlugin<ShareListener> {
public:
    static constexpr PluginKind kKind = PluginKind::kShare;

    virtual void share(const PluginInfo& info) = 0;

protected:
    void report(ShareListener::Result code, const std::string& message = {}) {
        if (auto listener = m_listener) listener->onShareResult(code, message);
    }
};

}  // namespace engine
