/*
 * Sends texts to share plug-ins and reports the outcome. init loads a plug-in for each configured
 * record and keeps both for those that load. share offers these records in a popup, doShare starts
 * a plug-in by its name, and one listener common to all of them turns the result into a
 * notification or a tip.
 */
#include "app/ShareManager.h"

#include "components/BaseTips.h"
#include "engine/plugin/PluginRegistry.h"
#include "model/DataManager.h"
#include "model/share/ShareEvents.h"
#include "model/share/ShareModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/account/ShareAward.h"
#include "utils/Lang.h"

class MyShareResultListener : public engine::ShareListener {
public:
    void onShareStart() { m_shareInProgress = true; }

    void onShareResult(Result code, const std::string&) override {
        // Takes one result for each start: a second one, or one that doShare did not ask for, is
        // dropped.
        if (!std::exchange(m_shareInProgress, false)) return;
        if (code == kShared) return globalEvents()->postNotification(kSharedMsgSuc);
        tips()->inform(localText("ShareFailed!"));
    }

private:
    bool m_shareInProgress = false;
};

ShareManager* ShareManager::sharedShareManager() {
    RefPtr<ShareManager>& slot = engine::singletonSlot<ShareManager>();
    // When init fails the slot stays empty, so the next call tries again.
    if (!slot) slot = engine::make<ShareManager>();
    return slot;
}

void ShareManager::purgeShareManager() { engine::singletonSlot<ShareManager>().reset(); }

bool ShareManager::init() {
    m_listener = engine::construct<MyShareResultListener>();
    for (share::ShareInfo* record : ArrayOf<share::ShareInfo>(models()->getShareModel()->getArrayForShare())) {
        auto* plugin = engine::PluginRegistry::shared()->load<engine::SharePlugin>(record->getKey());
        if (!plugin) continue;
        engine::PluginInfo info{{"AppID", record->getAppKey()}, {"ShareURL", record->getShareUrl()}};
        for (const char* key : {"ShareSubtitle", "ShareName", "ShareTitle"}) info[key] = localText(key);
        plugin->configure(info);
        plugin->setListener(m_listener);
        m_plugins.set(record->getKey(), plugin);
        m_records.add(record);
    }
    return !m_records.empty();
}

ShareManager::~ShareManager() {
    // Gives back to the registry what init loaded from it.
    for (engine::SharePlugin* plugin : m_plugins) engine::PluginRegistry::shared()->unload(plugin);
}

void ShareManager::share(const std::string& text, const std::string& url) {
    game()->openPopup(ShareAward::create(text, url, m_records));
}

void ShareManager::doShare(const std::string& pluginName, const std::string& text, const std::string& url) {
    engine::SharePlugin* plugin = m_plugins.at(pluginName);
    // An unknown name ends here, before the listener is told of a share that will not take place.
    if (!plugin) return;
    // Comes first, as a plug-in that reports within the call to share would otherwise have its
    // result dropped.
    m_listener->onShareStart();
    plugin->share({{"SharedText", text}, {"SharedURL", url}});
}
