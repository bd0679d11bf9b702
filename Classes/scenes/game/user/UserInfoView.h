#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "scenes/game/user/UserDetailDelegate.h"

class DProgressBar;
namespace user {
class UserInfoDiff;
}

// The header bar with the player's name and figures. One instance moves from screen to screen until logout.
class UserInfoView : public DLayer, public LayoutOwner, public UserDetailDelegate, public DPopupDelegate {
public:
    static UserInfoView* sharedUserInfoView();
    static void purgeUserInfoView();
    bool init();

    // Moves the bar to a parent that lies on the design area; it then covers the heights from 850 to 930.
    static void showIn(Node* parent, int zOrder = 0);
    void removeFromParentAndCleanup(bool cleanup);

    // The bar shows its figures without these amounts until they are removed, as while a reward is animated.
    void addDiff(user::UserInfoDiff* diff);
    void removeDiff(user::UserInfoDiff* diff);
    // How many amounts the bar holds back now.
    unsigned heldBackCount() const { return m_pending.size(); }
    void updateUserInfo();
    void onUserInfoUpdated() { updateUserInfo(); }

    void userDetailsCallBack();
    void willShowVipView(UserDetail* detail) override;
    void onPopupClose(DPopup* popup) override;
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_name, m_power, m_points, m_coins, m_exp, m_level, m_vipLevel;
    RefPtr<DProgressBar> m_expBar;
    RefPtr<Node> m_pEffectNode;
    ArrayOf<user::UserInfoDiff> m_pending;
    bool m_loaded = false;
};
