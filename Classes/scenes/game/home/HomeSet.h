/*
 * Offers the tool bar as a layer that looks after itself: it binds its nodes from a layout,
 * observes mail and closes on outside touches while on stage. Owners need only create it, ask
 * isOpen and call showNav or hideNav.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"

class MenuTouchHelper;

// The tool bar that unfolds from a corner of the home screen: settings, announcements, mail and the guide.
class HomeSet : public DLayer, public LayoutOwner {
public:
    static HomeSet* create() { return engine::make<HomeSet>(); }
    bool init();

    void showNav(bool open);
    void hideNav() { showNav(false); }
    bool isOpen() const { return m_open; }
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void toggleNav();
    void showAnnounceCallBack();
    void watchOutsideTouches(bool watch);
    void updateMenuDisplay(bool animated);
    void onUpdateNewMailCount();
    void onUpdateNewRemainCount();

    // Touches within m_pNavRect leave the open bar alone; those outside fold it.
    RefPtr<Node> m_pNavRect, m_pMenuBg, m_pNewRemindBg, m_pNewMailBg;
    RefPtr<engine::MenuItem> m_pToggleMenuItem, m_pSettingMenuItem, m_pAnnounceMenuItem, m_pMailMenuItem,
        m_pStrategyMenuItem;
    RefPtr<engine::Label> m_pNewRemindLabel, m_pNewMailLabel;
    RefPtr<MenuTouchHelper> m_outsideTouch;
    bool m_open = false;
};
