/*
 * Fills the player's detail popup and keeps it current while it is open. The figures are written
 * once during init and again on each update of the player's record, while the power countdowns run
 * on their own labels. Privileges take a longer path: they are requested if not yet synced, copied
 * into the popup's own list when the model announces them, and drawn row by row from that copy. A
 * timer redraws the rows, since their remaining time is worked out only when a row is filled.
 */
#include "scenes/game/user/UserDetail.h"

#include "app/GameManager.h"
#include "components/CountdownLabel.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/inventory/ChangeName.h"
#include "scenes/game/user/UserDetailDelegate.h"
#include "utils/Counts.h"

namespace {

constexpr engine::Size kCellSize{640, 92};
constexpr float kPrivilegeRefreshSeconds = 60;
constexpr int kDialogZ = 10;

}  // namespace

void UserDetailPrivilegeCell::bind(LayoutBinder& layout) {
    layout.member("m_pEndTsD", m_pEndTsD);
    layout.member("m_pEndTsH", m_pEndTsH);
    layout.member("m_pEndTsM", m_pEndTsM);
    layout.member("m_pContents", m_pContents);
}

void UserDetailPrivilegeCell::setData(user::Privilege* privilege) {
    m_privilege = privilege;
    m_pContents->setString(privilege->getContent());
    // The time left is measured against the server's clock, not the device's. For example, 93784
    // seconds give 1 day, then 7384 / 3600 = 02 hours and 184 / 60 = 03 minutes; the odd seconds
    // are dropped.
    const unsigned left = remaining(privilege->getEndTs(), GameManager::sharedGameManager()->getServerTime());
    m_pEndTsD->setString(fmt::format("{}", left / 86400));
    // Hours and minutes read as a clock.
    m_pEndTsH->setString(fmt::format("{:02}", left % 86400 / 3600));
    m_pEndTsM->setString(fmt::format("{:02}", left % 3600 / 60));
}

bool UserDetail::init() {
    // The layout has to load first, since the buttons, labels and container used below are members
    // that bind takes from it.
    if (!DPopup::init(true) || !addLayout("ui/ccb/userDetail")) return false;
    m_pButtonClose->setCallback({this, &UserDetail::callBackClose});
    m_pButtonRename->setCallback({this, &UserDetail::callBackRename});
    m_pButtonVip->setCallback({this, &UserDetail::callBackVip});
    m_table = ListView<UserDetailPrivilegeCell>::addTo(m_pContainer, kCellSize, "ui/ccb/userDetailPowerCell",
                                                       {this, &UserDetail::fillCell});
    // The answer is picked up by the observer that onEnter sets.
    if (!models()->getUserModel()->getPrivilegesSynced()) httpClient()->userPrivileges();
    updateInfo();
    // The label gets a function instead of a fixed time, so each call reads the present value from
    // the player's record.
    CountdownLabel::attachTo(
        m_pLabelPowerRecover, [] { return player()->getPowerRecTime(); }, hoursMinutesSeconds);
    CountdownLabel::attachTo(
        m_pLabelPowerFull, [] { return player()->getPowerFullTime(); }, hoursMinutesSeconds);
    observe(player(), kUpdateUseinfo, &UserDetail::updateInfo);
    // Minutes are the smallest unit shown, so one refresh a minute is enough.
    scheduleOnServer({this, &UserDetail::reloadPrivileges}, kPrivilegeRefreshSeconds);
    return true;
}

// The list is filled once the popup shows.
void UserDetail::onEnter() {
    DPopup::onEnter();
    // Refresh::now asks for a first run at once, which covers privileges that were synced before
    // the popup opened and will not be announced again.
    observe(models()->getUserModel(), kGetPrivileges, &UserDetail::updatePrivileges, Refresh::now);
}

void UserDetail::bind(LayoutBinder& layout) {
    layout.member("m_pLabelUserName", m_pLabelUserName);
    layout.member("m_pLabelLevel", m_pLabelLevel);
    layout.member("m_pLabelPoints", m_pLabelPoints);
    layout.member("m_pLabelCoins", m_pLabelCoins);
    layout.member("m_pLabelPower", m_pLabelPower);
    layout.member("m_pLabelVip", m_pLabelVip);
    layout.member("m_pLabelPowerFull", m_pLabelPowerFull);
    layout.member("m_pLabelPowerRecover", m_pLabelPowerRecover);
    layout.member("m_pButtonClose", m_pButtonClose);
    layout.member("m_pButtonRename", m_pButtonRename);
    layout.member("m_pButtonVip", m_pButtonVip);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pNodePrivileges", m_pNodePrivileges);
}

// The rename dialog opens over this popup, as long as the player holds a rename item; without one the game offers a
// way to get it.
void UserDetail::callBackRename() {
    const unsigned id = configUInt("ITEM_CHANGE_NAME");
    if (!prompts::hasItems(id)) return;
    // Naming engine::Layer picks that class's addChild, whatever a class between it and UserDetail
    // declares under the same name.
    if (ChangeName* dialog = ChangeName::create()) engine::Layer::addChild(dialog, kDialogZ, 0);
}

void UserDetail::callBackVip() {
    // The delegate is told before the popup closes, so it receives a detail that is still open.
    // Without a delegate the button merely closes the popup.
    if (m_delegate) m_delegate->willShowVipView(this);
    closePopup();
}

void UserDetail::updateInfo() {
    const user::UserInfo* user = player();
    m_pLabelUserName->setString(user->getUserName());
    m_pLabelLevel->setString(std::to_string(user->getUserLv()));
    m_pLabelPoints->setString(std::to_string(user->getPoints()));
    m_pLabelCoins->setString(std::to_string(user->getCoins()));
    // Power below zero is shown as 0.
    m_pLabelPower->setString(std::to_string(std::max(0, user->getPower())));
    m_pLabelVip->setString(std::to_string(user->getVipLevel()));
}

void UserDetail::updatePrivileges() {
    models()->getUserModel()->getPrivileges(m_privileges);
    reloadPrivileges(0);
}

void UserDetail::reloadPrivileges(float) {
    // The count has to be set anew whenever m_privileges changes, because fillCell uses the row's
    // index to read that list.
    m_table->setCount(m_privileges.size());
    m_pNodePrivileges->setVisible(!m_privileges.empty());
}

void UserDetail::fillCell(UserDetailPrivilegeCell* cell, unsigned index) { cell->setData(m_privileges.at(index)); }
