#pragma once

#include <array>

#include "components/LayoutOwner.h"
#include "scenes/BaseScenes.h"
#include "scenes/login/LoginDelegate.h"
#include "utils/JsonView.h"

namespace engine {
class BitmapLabel;
}

// The scene before the game: it fetches the server list, signs the account in, and hosts the update and server pages.
class Login : public BaseScenes, public LayoutOwner, public LoginDelegate {
public:
    // Its own, and those of the update and server pages that it opens first.
    static constexpr std::array<const char*, 5> kLayouts{"ui/ccb/login/login", "ui/ccb/login/update",
                                                         "ui/ccb/login/selectServer", "ui/ccb/login/serverCell",
                                                         "ui/ccb/login/serverStatus"};
    static Login* create() { return engine::make<Login>(); }
    bool init();
    std::vector<std::string> layoutsAhead() const override { return {kLayouts.begin(), kLayouts.end()}; }

    void showInfo(LoginPage page) override;
    void selectServer(platform::ServerInfo* server) override;

private:
    void bind(LayoutBinder& layout) override;
    bool initLayers();
    void addNotifyHandler();

    void getServerListCallBack();
    void registerLoginSucHandler();
    void LoginPlatform();
    void LoginPlatformCallBack(JsonView request, JsonView reply);

    void systemMaintain();
    void requestFailed();
    void userNotLogin(engine::String* text);

    RefPtr<engine::BitmapLabel> m_pVersion;
    RefPtr<Node> m_pContainer;
    bool m_serversListed = false;
    bool m_awaitsPlatformLogin = false;  // the next "login Succeed" goes on to the game's own login
};
