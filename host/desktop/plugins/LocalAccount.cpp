/*
 * Keeps the sign-in in two places: a name in the settings, which outlasts a restart, and a guest
 * flag in memory. The login dialog leads to a typed name, a guest or a failure, and signIn and
 * signOut change both places before they report to the listener.
 */
#include "host/desktop/plugins/LocalAccount.h"

#include "engine/base/Settings.h"
#include "engine/widget/EditBox.h"
#include "host/desktop/plugins/StandInDialog.h"
#include "utils/Crypto.h"
#include "utils/Lang.h"
#include "utils/SystemUtil.h"

using engine::Settings;

namespace host {
namespace {

constexpr const char* kNameKey = "desktop.account";  // empty unless signed in by name
constexpr const char* kTitle = "standIn.account";

std::string accountName() { return Settings::shared().getStringForKey(kNameKey); }

}  // namespace

bool LocalAccount::isLoggedIn() const { return m_guest || !accountName().empty(); }

// The same on every start, since a guest's is all that the server knows them by.
std::string LocalAccount::getSessionId() const {
    // A guest has no name to add, so the hash is of the device's id alone; each name on the same
    // device gives another id.
    return isLoggedIn() ? md5(SystemUtil::getUDID() + accountName()) : "";
}

void LocalAccount::login() {
    // A dialog that is still on show stays, so repeated calls don't stack up.
    if (m_dialog && m_dialog->getParent()) return;
    m_dialog = StandInDialog::show(kTitle, localText("standIn.signInMessage"),
                                   {{"standIn.signIn", {this, &LocalAccount::signInTyped}},
                                    {"standIn.guest", {this, [this] { signIn(""); }}},
                                    {"Cancel", {this, [this] { report(engine::UserListener::kLoginFailed); }}, true}});
    if (m_dialog) m_nameBox = m_dialog->addField(accountName(), localText("standIn.accountName"));
}

void LocalAccount::signInTyped() {
    std::string name(engine::trim(m_nameBox->getText()));
    // The dialog has left its parent by the time its action runs, so a name that trims to nothing
    // can open a new one.
    name.empty() ? login() : signIn(name);
}

void LocalAccount::signIn(const std::string& name) {
    // Name and flag are set first, so a listener that asks for the session id during the report
    // gets the new one.
    Settings::shared().setStringForKey(kNameKey, name);
    m_guest = name.empty();
    report(engine::UserListener::kLoggedIn);
}

void LocalAccount::signOut() {
    // Both have to be cleared, as either alone counts as logged in.
    Settings::shared().setStringForKey(kNameKey, "");
    m_guest = false;
    report(engine::UserListener::kLoggedOut);
}

void LocalAccount::showCenter() {
    std::string name = accountName();
    StandInDialog::show(kTitle, name.empty() ? localText("standIn.isGuest") : localText("standIn.signedIn%s", name),
                        {{"login.close", {}, true}, {"standIn.signOut", {this, &LocalAccount::signOut}}});
}

engine::PluginValue LocalAccount::call(const std::string& function, const engine::PluginParams& params) {
    if (function == "isGuessLogin") return m_guest;
    if (function == "currentUserName") return accountName();
    // Only a guest can bind an account, and does so by way of the same dialog, where signing out
    // comes first.
    if (function == "showCenter" || (function == "bindAccount" && m_guest)) showCenter();
    if (function == "showFourm" || function == "commentApp") {
        SystemUtil::openURL(std::get<std::string>(params.at(0)).c_str());
    }
    return {};
}

}  // namespace host
