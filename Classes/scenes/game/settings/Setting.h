#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"

class CustomerService;
class Guide;
class NavigationDelegate;
class SoundSetting;
class UserFeedback;
namespace engine {
class Menu;
}

// The settings: tabs for the guide, the account and forum pages of the platform, the sound switches, the feedback
// form and the gift code. Which tabs show is up to the game's and the platform's configuration.
class Setting : public DLayer, public LayoutOwner {
public:
    enum SettingNav { kGuide, kAccount, kForum, kSound, kFeedback, kGiftCode, kTabs };

    static Setting* create(NavigationDelegate* delegate);
    bool init(NavigationDelegate* delegate);
    void NavTo(SettingNav tab);

    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void placeTabs();
    void closeCallBack();
    void navCallBack(engine::Object* sender);
    void viewCallBack(engine::Object* sender);
    void viewNav(SettingNav tab);

    WeakRef<NavigationDelegate> m_delegate;
    // Each made on its tab's first showing, and kept with its state.
    SubView<Guide> m_guide;
    SubView<SoundSetting> m_sound;
    SubView<UserFeedback> m_feedback;
    SubView<CustomerService> m_giftCode;
    WeakRef<engine::MenuItem> m_current;
    RefPtr<engine::Node> m_content, m_root;
    RefPtr<engine::Menu> m_pMenu;
};
