/*
 * Shows two lists of servers and reports the one that is touched. init builds both lists through
 * addList, onEnter gives them their counts, and updateView runs again when the player's own
 * servers arrive from the platform model.
 */
#include "scenes/login/selectserver/ServerListView.h"

#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/platform/PlatformEvents.h"
#include "model/platform/PlatformModel.h"
#include "scenes/login/selectserver/ServerCell.h"

namespace {

constexpr engine::Size kCellSize{500, 70};

PlatformModel* platformModel() { return models()->getPlatformModel(); }

}  // namespace

bool ServerListCell::init() {
    // The base comes first, then the layout; a failure of either makes the cell's init fail before
    // a child is added.
    if (!ListCell::init() || !(m_pServerInfo = readLayout<ServerCell>("ui/ccb/login/serverCell"))) return false;
    addChild(m_pServerInfo);
    return true;
}

void ServerListView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pContainer2", m_pContainer2);
    layout.member("m_pNoServers", m_pNoServers);
    layout.menu("closeCallBack", &ServerListView::closeCallBack);
}

bool ServerListView::init(LoginDelegate* delegate) {
    if (!DLayer::init() || !addLayout("ui/ccb/login/serverList")) return false;
    m_delegate = delegate;
    m_allServers = addList(m_pContainer, platformModel()->getServerList());
    m_myServers = addList(m_pContainer2, platformModel()->getMyServerList());
    return true;
}

ServerListView::List* ServerListView::addList(Node* container, engine::Array* servers) {
    // The array is captured once here, while the counts are read from the model later, so both
    // must speak of the same array. The touch callback is replaced on each fill, and it holds the
    // server by RefPtr so that the record outlives the touch.
    auto fill = [this, list = ArrayOf<platform::ServerInfo>(servers)](ServerListCell* cell, unsigned index) {
        RefPtr<platform::ServerInfo> server = list.at(index);
        if (!server) return;
        cell->getServerInfo()->setServerInfo(server);
        cell->getServerInfo()->getTouchMenu()->setCallback({this, [this, server] { selectCallBack(server); }});
    };
    return List::addTo(container, kCellSize, "", {this, fill});
}

void ServerListView::onEnter() {
    DLayer::onEnter();
    m_allServers->setCount(platformModel()->getServerList()->count());
    // Observing comes before the sync, so an answer given at once is not missed. Until it comes,
    // updateView shows what the model already has.
    observe(platformModel(), kOnGetMyServerList, &ServerListView::updateView);
    updateView();
    platformModel()->syncMyServerList();
}

void ServerListView::updateView() {
    unsigned count = platformModel()->getMyServerList()->count();
    m_myServers->setCount(count);
    m_pNoServers->setVisible(count == 0);
}

void ServerListView::selectCallBack(platform::ServerInfo* server) {
    // The delegate is told first, because closing removes this view from its parent. Without a
    // delegate the touch just closes the view.
    if (m_delegate) m_delegate->selectServer(server);
    closeCallBack();
}
