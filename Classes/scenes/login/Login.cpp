/*
 * Stacks the login scene's layers, waits for the server list, then opens the update page and signs
 * the account in. The list leads on through getServerListCallBack, whether it was there at init or
 * arrives by event, and m_serversListed lets that happen once. After that m_awaitsPlatformLogin
 * links the platform's events to the game's own login: a logout or a failed reply sets it, and a
 * platform login goes on only while it is set.
 */
#include "scenes/login/Login.h"

#include "components/BaseTips.h"
#include "components/BusyLayer.h"
#include "components/DLayer.h"
#include "components/DMessageBox.h"
#include "components/DesignSize.h"
#include "engine/scene/Director.h"
#include "engine/widget/BitmapLabel.h"
#include "model/DataManager.h"
#include "model/RequestEvents.h"
#include "model/platform/PlatformEvents.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/login/selectserver/SelectServer.h"
#include "scenes/login/systemmaintain/SystemMaintain.h"
#include "scenes/login/update/UpdateGame.h"
#include "utils/Lang.h"
#include "utils/VersionUtil.h"

namespace {

// Higher numbers lie on top: a tip at 70 shows over a message box at 45, and the busy layer at 80
// covers both.
enum ZOrder { kZContent = 10, kZMessage = 45, kZTips = 70, kZBusy = 80 };

constexpr const char* kLogInAgainCode = "8999";

PlatformModel* platformModel() { return models()->getPlatformModel(); }

}  // namespace

// The scene reads on without either member, so that a damaged layout still leads into the game; `initLayers` says
// which is missing.
void Login::bind(LayoutBinder& layout) {
    layout.optionalMember("m_pVersion", m_pVersion);
    layout.optionalMember("m_pContainer", m_pContainer);
}

bool Login::init() {
    if (!BaseScenes::init()) return false;
    models()->getUserModel()->setLogin(false);
    // The layers come before the observers, because the handlers put pages into m_pContainer and
    // open message boxes.
    if (!initLayers()) return false;
    if (m_pVersion) m_pVersion->setString(VersionUtil::getFullVersion());
    addNotifyHandler();
    observe(platformModel(), kOnGetServerList, &Login::getServerListCallBack);
    // A list that is already held is used at once, and a fresh one is still asked for; the
    // observer is in place before the request, so its answer is heard.
    if (platformModel()->isSynced()) getServerListCallBack();
    platformModel()->syncServerList();
    return true;
}

bool Login::initLayers() {
    auto stack = [this](Node* layer, ZOrder zOrder) {
        // Centres the design area in the window. For a design of 960 by 640 in a window of 1136 by
        // 640, the layer would move 88 to the right and 0 up.
        layer->setPosition(engine::Director::shared()->getWinSize().center() - kDesignSize.center());
        addChild(layer, zOrder);
        return layer;
    };
    Node* content = loadLayout("ui/ccb/login/login");
    if (!content) return false;
    if (!m_pVersion) logError("layout ui/ccb/login/login has no member m_pVersion");
    // The pages then lie on the layout itself.
    if (!m_pContainer) {
        logError("layout ui/ccb/login/login has no member m_pContainer");
        m_pContainer = content;
    }
    stack(DLayer::create(), kZContent)->addChild(content);
    DMessageBox::setContainer(stack(DLayer::create(), kZMessage));

    Node* tipLayer = stack(DLayer::create(), kZTips);
    tipLayer->setContentSize(kDesignSize);
    tips()->setParent(tipLayer);

    BusyLayer* busy = httpClient()->getBusyLayer();
    // The HTTP client hands out this layer, so it may still hang under an earlier parent, and a
    // node can have only one.
    busy->removeFromParent();
    stack(Node::create(), kZBusy)->addChild(busy);
    return true;
}

// The scene hears these while it is on stage, and never after it has gone.
void Login::addNotifyHandler() {
    observe(globalEvents(), kSystemMaintain, &Login::systemMaintain);
    observe(globalEvents(), kRequestFailed, &Login::requestFailed);
    observe(globalEvents(), kUserNotLogin, &Login::userNotLogin);
}

// Only the first list that arrives leads on.
void Login::getServerListCallBack() {
    if (m_serversListed) return;
    // The event can also come without a usable list. The flag stays false then, so the list
    // fetched from the message box still leads on.
    if (!platformModel()->isSynced()) {
        DMessageBox::showMessageBox(localText("serverListRetry"), {platformModel(), &PlatformModel::syncServerList});
        return;
    }
    m_serversListed = true;
    showInfo(kLoginPageUpdate);
    observe(globalEvents(), PlatformManager::kLoggedOut, &Login::registerLoginSucHandler);
    observe(globalEvents(), PlatformManager::kLoggedIn, [this] {
        if (m_awaitsPlatformLogin) LoginPlatform();
    });
    // The flag is set before the direct attempt: if nobody is signed in yet, LoginPlatform returns
    // early and the later logged-in event finishes the job.
    registerLoginSucHandler();
    LoginPlatform();
}

void Login::registerLoginSucHandler() { m_awaitsPlatformLogin = true; }

void Login::LoginPlatform() {
    PlatformManager* platform = platformManager();
    // Leaving here keeps m_awaitsPlatformLogin as it was, so a later platform login can still go
    // on.
    if (platform->isGuess() || platform->getNoUserPlugin() || !platform->isLogined()) return;
    // Cleared before the request goes out, so that another logged-in event does not send a second
    // one while the reply is pending.
    m_awaitsPlatformLogin = false;
    httpClient()->loginSetTokken(platform->getLoginCBParam(), {this, &Login::LoginPlatformCallBack});
}

void Login::LoginPlatformCallBack(JsonView, JsonView reply) {
    if (succeeded(reply)) return platformManager()->setLoginCallBack(reply["data"]);
    // The flag goes up before login() is called below, so that its logged-in event finds it set.
    // Other failure codes start nothing and wait for the next such event.
    registerLoginSucHandler();
    if (reply["code"].asString() == kLogInAgainCode) platformManager()->login();
}

void Login::showInfo(LoginPage page) {
    // The container shows one page at a time; this also takes away a maintenance page that
    // systemMaintain put there.
    m_pContainer->removeAllChildren();
    if (page == kLoginPageUpdate) {
        m_pContainer->addChild(UpdateGame::create(this));
    } else if (page == kLoginPageSelectServer) {
        m_pContainer->addChild(SelectServer::create(this));
    }
}

void Login::selectServer(platform::ServerInfo* server) { platformModel()->setCurrentServer(server); }

void Login::systemMaintain() {
    SystemMaintain* page = SystemMaintain::sharedSystemMaintain();
    // The page is shared, so a repeated maintenance notice must not add it a second time.
    if (!page->getParent()) m_pContainer->addChild(page);
}

// Nothing works without the server, so either answer retries.
void Login::requestFailed() {
    DMessageBox::showMessageBox(localText("checkNetworkRetry"), {httpClient(), &HttpClient::retryFailedRequest});
}

void Login::userNotLogin(engine::String* text) {
    if (text) tips()->alert(text->getValue());
}
