#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/login/LoginDelegate.h"

class ServerCell;
class ServerListView;
namespace engine {
class EditBox;
class MenuItem;
}  // namespace engine

// The last page before the game: the server to enter or, in a build without accounts, the name to enter with.
class SelectServer : public DLayer, public LayoutOwner {
public:
    static SelectServer* create(LoginDelegate* delegate) { return engine::make<SelectServer>(delegate); }
    bool init(LoginDelegate* delegate);
    void onEnter() override;

    LoginDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(LoginDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void createInternalLogin();
    void showMyServer();
    void updateMyServer();
    void showAccount(bool loggedIn);
    void startPlatformLogin();

    void changeServerCallBack();
    void showUserCenter();
    void enterGameCallBack();
    void loginGame();

    WeakRef<LoginDelegate> m_delegate;
    RefPtr<engine::EditBox> m_nameBox;
    RefPtr<ServerListView> m_serverListView;
    RefPtr<engine::MenuItem> m_pUserCenter;
    RefPtr<ServerCell> m_pMyServer;
    RefPtr<Node> m_pInputName, m_pContainer, m_pMyServerContainer, m_pUserCenterLabel;
};
