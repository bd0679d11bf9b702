/*
 * Declares the page of server lists and the row that wraps a ServerCell for them. A touched server
 * goes through selectCallBack to the delegate and the page then removes itself; closeCallBack
 * alone leaves without a choice.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/login/LoginDelegate.h"

class ServerCell;

class ServerListCell : public ListCell {
public:
    bool init();
    ServerCell* getServerInfo() const { return m_pServerInfo; }

private:
    RefPtr<ServerCell> m_pServerInfo;
};

// Lets the player choose among all servers, and among those they have played on.
class ServerListView : public DLayer, public LayoutOwner {
public:
    static ServerListView* create(LoginDelegate* delegate) { return engine::make<ServerListView>(delegate); }
    bool init(LoginDelegate* delegate);
    void onEnter() override;

    LoginDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(LoginDelegate* delegate) { m_delegate = delegate; }

private:
    using List = ListView<ServerListCell>;

    void bind(LayoutBinder& layout) override;
    List* addList(Node* container, engine::Array* servers);
    void updateView();
    void selectCallBack(platform::ServerInfo* server);
    void closeCallBack() { removeFromParent(); }

    // Weak, so the page does not keep its delegate alive; selectCallBack tests it before use.
    WeakRef<LoginDelegate> m_delegate;
    RefPtr<List> m_allServers, m_myServers;
    RefPtr<Node> m_pContainer, m_pContainer2, m_pNoServers;
};
