#pragma once

#include "engine/plugin/PluginKinds.h"
#include "utils/Core.h"

// Shows and hides the ads of every ads plug-in, once the server has enabled them.
class AdsManager : public engine::Object {
public:
    static AdsManager* sharedAdsManager();
    static void purgeAdsManager();
    ~AdsManager() override;
    // False when no plug-in loaded.
    bool init();

    bool getEnableAd() const { return m_enableAd; }
    void setEnableAd(bool enable) { m_enableAd = enable; }

    // With 0 seconds they stay until `hideAds`.
    void showAds(float seconds);
    void hideAds();
    void callFuncWithParam(const std::string& function, const engine::PluginParams& params = {});

private:
    ArrayOf<engine::AdsPlugin> m_plugins;
    bool m_enableAd = false;
    bool m_adsShowing = false;  // without an end
};
