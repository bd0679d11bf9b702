/*
 * Fills one server button from a platform record. The bind methods tie the layout's named nodes to
 * the members, and setServerInfo then writes the texts and passes the status on to the nested
 * ServerStatus.
 */
#include "scenes/login/selectserver/ServerCell.h"

#include "components/LayoutWidget.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/TtfLabel.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<ServerStatus> kStatusWidget{"ServerStatus", "ui/ccb/login/serverStatus"};
const LayoutWidget<ServerCell> kCellWidget{"ServerCell", "ui/ccb/login/serverCell"};

}  // namespace

void ServerStatus::bind(LayoutBinder& layout) {
    layout.member("m_pFireStatus", m_pFireStatus);
    layout.member("m_pNewStatus", m_pNewStatus);
}

void ServerStatus::setStatus(platform::ServerStatus status) {
    // Both marks are set on every call, so a cell used again for another server loses the old
    // mark. A status that is neither of the two hides both.
    m_pFireStatus->setVisible(status == platform::kServerStatusFire);
    m_pNewStatus->setVisible(status == platform::kServerStatusNew);
}

void ServerCell::bind(LayoutBinder& layout) {
    layout.member("m_pServerId", m_pServerId);
    layout.member("m_pServerName", m_pServerName);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.member("m_pStatus", m_pStatus);
}

// Needs the members from bind and a server that is not null; the list's fill function skips empty
// entries before it calls this.
void ServerCell::setServerInfo(const platform::ServerInfo* server) {
    m_pServerId->setString(localText("Server%d", server->getID()));
    m_pServerName->setString(server->getName());
    m_pStatus->setStatus(server->getStatus());
}
