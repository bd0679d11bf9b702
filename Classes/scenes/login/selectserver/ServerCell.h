/*
 * Declares a server button and the status mark nested in it. Both get their child nodes through
 * bind, so setStatus and setServerInfo may be called once the layout has been read, not straight
 * after create().
 */
#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/platform/PlatformRecords.h"

namespace engine {
class MenuItem;
class TtfLabel;
}  // namespace engine

// The mark of a busy or a new server.
class ServerStatus : public engine::Node, public LayoutOwner {
public:
    static ServerStatus* create() { return engine::make<ServerStatus>(); }
    void setStatus(platform::ServerStatus status);
    Node* getFireStatus() const { return m_pFireStatus; }
    Node* getNewStatus() const { return m_pNewStatus; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<Node> m_pFireStatus, m_pNewStatus;
};

// One server, as a button.
class ServerCell : public engine::Node, public LayoutOwner {
public:
    static ServerCell* create() { return engine::make<ServerCell>(); }
    void setServerInfo(const platform::ServerInfo* server);
    // The getters hand out plain pointers, while the RefPtr members keep the references. A caller
    // that needs a node beyond the cell's life has to hold its own.
    engine::TtfLabel* getServerId() const { return m_pServerId; }
    engine::MenuItem* getTouchMenu() const { return m_pTouchMenu; }
    ServerStatus* getStatus() const { return m_pStatus; }
    engine::TtfLabel* getServerName() const { return m_pServerName; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::TtfLabel> m_pServerId, m_pServerName;
    RefPtr<engine::MenuItem> m_pTouchMenu;
    RefPtr<ServerStatus> m_pStatus;
};
