/*
 * Declares the player's detail popup and the row it uses for each privilege. The popup owns the
 * list view and the array behind it, and hands each row its privilege through a fill callback; the
 * wish to see the VIP page goes out through a delegate.
 */
#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/ListView.h"

class UserDetailDelegate;
namespace user {
class Privilege;
}

// One privilege with the days, hours and minutes that it has left.
class UserDetailPrivilegeCell : public ListCell {
public:
    void setData(user::Privilege* privilege);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<user::Privilege> m_privilege;
    RefPtr<engine::Label> m_pEndTsD, m_pEndTsH, m_pEndTsM, m_pContents;
};

// The player's record, the power countdowns, renaming, the way to the VIP page and the active privileges.
class UserDetail : public DPopup, public LayoutOwner {
public:
    static UserDetail* create() { return engine::make<UserDetail>(); }
    // False when the popup base or the layout fails to load.
    bool init();

    UserDetailDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(UserDetailDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void callBackClose() { closePopup(); }
    void callBackRename();
    void callBackVip();
    void updateInfo();
    void updatePrivileges();
    // Serves both as the timer's callback and as a direct call; the argument is ignored.
    void reloadPrivileges(float);
    void fillCell(UserDetailPrivilegeCell* cell, unsigned index);

    // Held weakly, so the popup does not keep its delegate alive; it may be null.
    WeakRef<UserDetailDelegate> m_delegate;
    RefPtr<engine::Label> m_pLabelUserName, m_pLabelLevel, m_pLabelPoints, m_pLabelCoins, m_pLabelPower, m_pLabelVip,
        m_pLabelPowerFull, m_pLabelPowerRecover;
    RefPtr<engine::MenuItem> m_pButtonClose, m_pButtonRename, m_pButtonVip;
    RefPtr<Node> m_pContainer, m_pNodePrivileges;
    // The rows' source: the table's count must equal its size.
    ArrayOf<user::Privilege> m_privileges;
    RefPtr<ListView<UserDetailPrivilegeCell>> m_table;
};
