/*
 * Shows the maintenance address of the platform model in a web view while the layer is on stage.
 * Closing removes the layer from its parent, which leads to onExit, where the web view and the
 * shared instance are given up.
 */
#include "scenes/login/systemmaintain/SystemMaintain.h"

#include "components/WebView.h"
#include "components/gui/DButton.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"

SystemMaintain* SystemMaintain::sharedSystemMaintain() { return engine::singleton<SystemMaintain>(); }

void SystemMaintain::purgeSystemMaintain() { engine::singletonSlot<SystemMaintain>().reset(); }

void SystemMaintain::bind(LayoutBinder& layout) {
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pContainer", m_pContainer);
}

bool SystemMaintain::init() {
    m_webView = WebView::create();
    if (!Layer::init() || !addLayout("ui/ccb/system/SystemMaintain")) return false;
    m_pCloseButton->getButton()->setCallback({this, &SystemMaintain::close});
    return true;
}

void SystemMaintain::onEnter() {
    Layer::onEnter();
    // Without a bound container there is no frame to place the page in, so nothing is shown.
    if (m_pContainer) m_webView->showWebView(models()->getPlatformModel()->getMaintainURL(), m_pContainer, true);
}

// Also when the scene takes the page away: the web view would stay over the game.
void SystemMaintain::onExit() {
    // The purge drops the singleton's reference, which may be the last one; this one keeps the
    // object alive until Layer::onExit has returned.
    RefPtr<SystemMaintain> self = this;
    m_webView->removeWebView();
    purgeSystemMaintain();
    Layer::onExit();
}
