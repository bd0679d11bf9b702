/*
 * Loads the ads plug-ins that have an app id and shows or hides them all together. A show either
 * runs for some seconds, ended by a scheduled hideAds, or stays until hideAds is called.
 */
#include "model/platform/AdsManager.h"

#include <cfloat>
#include <cmath>

#include "engine/base/Scheduler.h"
#include "engine/plugin/PluginRegistry.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"

using engine::AdsPlugin;

namespace {

class MyAdsListener : public engine::AdsListener {
    void onAdsResult(Result, const std::string&) override {}
};

}  // namespace

AdsManager* AdsManager::sharedAdsManager() { return engine::singleton<AdsManager>(); }

void AdsManager::purgeAdsManager() { engine::singletonSlot<AdsManager>().reset(); }

bool AdsManager::init() {
    DictionaryOf<engine::String> appIds = models()->getPlatformModel()->getDictForAds();
    for (const engine::Key& name : appIds.keys()) {
        auto* plugin = engine::PluginRegistry::shared()->load<AdsPlugin>(name.text());
        // A plug-in that cannot be loaded is passed over, and the others still work.
        if (!plugin) continue;
        plugin->configure({{"AppID", appIds.at(name)->getValue()}});
        plugin->setListener(engine::construct<MyAdsListener>());
        m_plugins.add(plugin);
    }
    return !m_plugins.empty();
}

AdsManager::~AdsManager() {
    for (AdsPlugin* plugin : m_plugins) {
        plugin->hideAds({});
        engine::PluginRegistry::shared()->unload(plugin);
    }
}

void AdsManager::showAds(float seconds) {
    if (!m_enableAd || m_adsShowing) return;
    for (AdsPlugin* plugin : m_plugins) plugin->showAds({}, 0);
    // Set only for a show without an end. After showAds(0), a call of showAds(30) is ignored until
    // hideAds; after showAds(30), another call goes through.
    m_adsShowing = std::abs(seconds) < FLT_EPSILON;
    if (m_adsShowing) {
        // A hide still pending from an earlier timed show would otherwise cut this one short.
        engine::Scheduler::main()->unscheduleAllForTarget(this);
    } else {
        engine::Scheduler::main()->scheduleOnce({this, &AdsManager::hideAds}, seconds);
    }
}

void AdsManager::hideAds() {
    m_adsShowing = false;
    for (AdsPlugin* plugin : m_plugins) plugin->hideAds({});
    // Hiding early must also cancel the pending hide, or it would end a later show too soon.
    engine::Scheduler::main()->unscheduleAllForTarget(this);
}

void AdsManager::callFuncWithParam(const std::string& function, const engine::PluginParams& params) {
    for (AdsPlugin* plugin : m_plugins) plugin->call(function, params);
}
