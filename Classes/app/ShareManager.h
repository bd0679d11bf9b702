#pragma once

#include "engine/plugin/PluginKinds.h"
#include "utils/Core.h"

class MyShareResultListener;
namespace share {
class ShareInfo;
}

// Shares texts through the share plug-ins. A share that succeeds posts "shared msg suc".
class ShareManager : public engine::Object {
public:
    // Null when no share plug-in loads.
    static ShareManager* sharedShareManager();
    static void purgeShareManager();
    ~ShareManager() override;
    bool init();

    // The records of the plug-ins that loaded.
    engine::Array* getSharePlugins() const { return m_records; }
    // Opens the popup that lets the player choose a plug-in.
    void share(const std::string& text, const std::string& url);
    void doShare(const std::string& pluginName, const std::string& text, const std::string& url);

private:
    ArrayOf<share::ShareInfo> m_records;
    DictionaryOf<engine::SharePlugin> m_plugins;
    RefPtr<MyShareResultListener> m_listener;
};
