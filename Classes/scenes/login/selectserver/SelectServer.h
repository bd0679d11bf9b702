#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "engine/widget/EditBox.h"
#include "scenes/login/LoginDelegate.h"

class DButton;
class ServerCell;
class ServerListView;
namespace engine {
class MenuItem;
}  // namespace engine

// The last page before the game: the server to enter or, in a build without accounts, the name to enter with.
class SelectServer : public DLayer, public LayoutOwner, public engine::EditBoxDelegate {
public:
    static SelectServer* create(LoginDelegate* delegate) { return engine::make<SelectServer>(delegate); }
    bool init(LoginDelegate* delegate);
    void onEnter() override;

    LoginDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(LoginDelegate* delegate) { m_delegate = delegate; }
    // Without a name the way in takes its tap to ask for one.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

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
    void enterAs(const std::string& account);
    void enterGame();

    WeakRef<LoginDelegate> m_delegate;
    RefPtr<engine::EditBox> m_nameBox;
    RefPtr<ServerListView> m_serverListView;
    RefPtr<engine::MenuItem> m_pUserCenter;
    RefPtr<DButton> m_pEnter;
    RefPtr<ServerCell> m_pMyServer;
    RefPtr<Node> m_pInputName, m_pContainer, m_pMyServerContainer, m_pUserCenterLabel;
};
