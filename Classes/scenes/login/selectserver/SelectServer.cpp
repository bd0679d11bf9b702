/*
 * Runs the last login page, which shows either the chosen server or a field for a name, and takes
 * the tap that enters the game. Once the server list is synced, updateView chooses between the two
 * by getNoUserPlugin, and it runs again with each list event. With platform accounts, login events
 * refresh the server on show and the HTTP address. Without them, the typed name may be swapped for
 * a known account and is stored. Both ways end in enterGame.
 */
#include "scenes/login/selectserver/SelectServer.h"

#include "app/GameManager.h"
#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "components/DesignSize.h"
#include "components/gui/DButton.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/platform/KnownAccounts.h"
#include "model/platform/PlatformEvents.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "network/HttpClient.h"
#include "scenes/login/selectserver/ServerCell.h"
#include "scenes/login/selectserver/ServerListView.h"
#include "utils/Format.h"
#include "utils/Lang.h"

namespace {

constexpr float kNameFontSize = 14;
// The box takes more than a name may hold, so that a name of 12 characters can be typed and is
// then cut to 10 with a notice, in editBoxReturn.
constexpr int kLongestInput = 40;
constexpr std::size_t kLongestName = 10;  // characters

PlatformModel* platformModel() { return models()->getPlatformModel(); }

}  // namespace

void SelectServer::bind(LayoutBinder& layout) {
    layout.member("m_pUserCenter", m_pUserCenter);
    layout.member("m_pUserCenterLabel", m_pUserCenterLabel);
    layout.member("m_pMyServer", m_pMyServer);
    layout.member("m_pMyServerContainer", m_pMyServerContainer);
    layout.member("m_pInputName", m_pInputName);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEnter", m_pEnter);
    layout.menu("enterGameCallBack", &SelectServer::enterGameCallBack);
}

bool SelectServer::init(LoginDelegate* delegate) {
    if (!DLayer::init() || !addLayout("ui/ccb/login/selectServer")) return false;
    m_delegate = delegate;
    m_pUserCenter->setCallback({this, &SelectServer::showUserCenter});
    // Account, name field and server all start hidden, since only a synced list lets updateView
    // decide which of them to show.
    showAccount(false);
    m_pInputName->setVisible(false);
    m_pMyServer->setVisible(false);
    return true;
}

void SelectServer::onEnter() {
    DLayer::onEnter();
    observe(globalEvents(), PlatformManager::kLoggedIn, &SelectServer::updateMyServer);
    observe(globalEvents(), PlatformManager::kLoggedOut, &SelectServer::updateMyServer);
    observe(platformModel(), kOnGetServerList, &SelectServer::updateView);
    // Draws from a list that is already held, then asks for a fresh one, whose event draws again.
    // Without a synced list this first call does nothing.
    updateView();
    platformModel()->syncServerList();
}

void SelectServer::updateView() {
    if (!platformModel()->isSynced()) return;
    if (!platformManager()->getNoUserPlugin()) return showMyServer();
    createInternalLogin();
    // The address has to be set before checkMaint, so that the question goes to the current
    // server.
    httpClient()->setURL(platformModel()->getServerURL());
    httpClient()->checkMaint();
}

void SelectServer::createInternalLogin() {
    m_pMyServer->setVisible(false);
    m_pInputName->setVisible(true);
    // This runs again with each list that arrives; keeping the first box keeps what the player has
    // typed.
    if (m_nameBox) return;
    m_nameBox = engine::EditBox::create(m_pContainer->getContentSize());
    m_nameBox->setFont("Arial", scaledFontSize(kNameFontSize));
    m_nameBox->setFontColor(engine::kWhite);
    m_nameBox->setPlaceHolder(localText("Username"));
    m_nameBox->setPlaceholderFontColor(engine::kWhite);
    m_nameBox->setMaxLength(kLongestInput);
    m_nameBox->setReturnType(engine::kKeyboardReturnTypeDone);
    m_nameBox->setAnchorPoint({0, 0});
    // Offers the name that enterAs stored at the last entry.
    m_nameBox->setText(engine::Settings::shared().getStringForKey(PlatformManager::kUserNameKey));
    m_nameBox->setDelegate(this);
    // Called by hand because the stored text was set before the delegate was; it gives the enter
    // button the right state from the start.
    editBoxTextChanged(m_nameBox, m_nameBox->getText());
    m_pContainer->addChild(m_nameBox);
}

void SelectServer::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    // Trimming makes a name of nothing but spaces count as empty, the same test that loginGame
    // applies.
    m_pEnter->getButton()->setReady(!engine::trim(text).empty());
}

// A name that has to be cut says so, with the rule, like the game's other name fields.
void SelectServer::editBoxReturn(engine::EditBox* box) {
    // The cut counts characters and not bytes, so a character of several bytes is not split. A
    // name of 10 characters or fewer comes back unchanged and ends the method below.
    const std::string name = engine::utf8Cut(box->getText(), kLongestName);
    if (name == box->getText()) return;
    box->setText(name);
    tips()->inform(localText("login.nameCut"));
}

void SelectServer::showMyServer() {
    m_pInputName->setVisible(false);
    m_pMyServer->getTouchMenu()->setCallback({this, &SelectServer::changeServerCallBack});
    observe(platformModel(), kOnSelectServer, &SelectServer::updateMyServer);
    updateMyServer();
}

void SelectServer::updateMyServer() {
    m_pMyServer->setServerInfo(platformModel()->getCurrentServer());
    m_pMyServer->setVisible(true);
    bool loggedIn = platformManager()->isLogined();
    showAccount(loggedIn);
    // The server stays on show while the login runs; the logged-in event then comes back here and
    // sets the address.
    if (!loggedIn) return startPlatformLogin();
    httpClient()->setURL(platformModel()->getServerURL());
}

void SelectServer::showAccount(bool loggedIn) {
    m_pMyServerContainer->setVisible(loggedIn);
    // A guest sees the account label but gets no way into the user centre.
    m_pUserCenter->setVisible(loggedIn && !platformManager()->isGuess());
    m_pUserCenterLabel->setVisible(loggedIn);
}

void SelectServer::startPlatformLogin() {
    // A false result means that no login could be started, so no event would follow and the player
    // has to be told here.
    if (!platformManager()->login()) DMessageBox::showMessageBox(localText("accountUnavailable"));
}

void SelectServer::changeServerCallBack() {
    if (!platformManager()->isLogined()) return startPlatformLogin();
    // The list is built at the first tap and kept for later ones; the parent check stops a second
    // tap from adding it twice.
    if (!m_serverListView) m_serverListView = ServerListView::create(m_delegate);
    if (m_serverListView && !m_serverListView->getParent()) addChild(m_serverListView);
}

void SelectServer::showUserCenter() { platformManager()->showUserCenter(); }

// Signing in does not enter the game by itself: the player taps again once the login has come
// through.
void SelectServer::enterGameCallBack() { platformManager()->isLogined() ? loginGame() : startPlatformLogin(); }

void SelectServer::loginGame() {
    if (!platformManager()->getNoUserPlugin()) return enterGame();
    // The box is missing until the first synced list creates it, and a tap before that gets the
    // same alert as a blank name.
    if (!m_nameBox || engine::trim(m_nameBox->getText()).empty()) return tips()->alert(localText("error name"));
    const std::string typed = m_nameBox->getText();
    // A name that is itself a known account is used as typed. Otherwise accountOf looks for the
    // account behind it, and an empty result also means entering as typed.
    const std::string account = knownAccounts::isKnown(typed) ? "" : knownAccounts::accountOf(typed);
    if (account.empty()) return enterAs(typed);
    // The game calls the player by a name that is not the account's, as when it keeps fewer characters: that name
    // is the one the player remembers, and it would otherwise start a new player.
    const auto answer = [this, typed, account](MessageType type, DMessageBox*) {
        // If "Bob" was typed and the account found is "Bobby", OK enters as "Bobby" and any other
        // answer as "Bob".
        enterAs(type == kMessageTypeOk ? account : typed);
    };
    // The typed name is passed twice because the text names it both before and after the account.
    DMessageBox::showMessageBox(formatText(localText("login.yourGame"), typed, account, typed), {this, answer});
}

void SelectServer::enterAs(const std::string& account) {
    // The box and the stored setting both take the account really used, so the next start offers
    // that one and does not ask again about the shorter name.
    if (m_nameBox) m_nameBox->setText(account);
    engine::Settings::shared().setStringForKey(PlatformManager::kUserNameKey, account);
    enterGame();
}

void SelectServer::enterGame() {
    GameManager::sharedGameManager()->login();
    // Setting the current server to itself runs the setter also for a server that was only shown
    // here and never picked from the list.
    platformModel()->setCurrentServer(platformModel()->getCurrentServer());
}
