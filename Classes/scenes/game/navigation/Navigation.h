#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/navigation/NavigationDelegate.h"

namespace engine {
class MenuItem;
}

// The bottom bar: a button for each open feature in the group of the screen on show.
class Navigation : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/nav";
    static Navigation* create() { return engine::make<Navigation>(); }
    // Starts decoding the buttons of the bar that the screen of `type` shows, hidden and locked ones too.
    static void preloadPictures(navigation::NavigationType type);
    bool init();

    NavigationDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(NavigationDelegate* delegate) { m_delegate = delegate; }
    // Rebuilds the bar for a screen, and hides it for one that fills the window.
    void setNavigateDisplay(navigation::NavigationType type);
    void updateNav();

    // A disabled bar lies under a cover that takes its touches.
    void setNavEnabled(bool enabled) { m_pShelter->setVisible(!enabled); }
    bool getNavEnabled() const { return !m_pShelter->isVisible(); }
    // Only a visible bar follows the locks.
    void setVisible(bool visible) override;

private:
    void bind(LayoutBinder& layout) override;
    void menuCallBack(engine::MenuItem* sender);
    // Returns the menu.
    Node* buildButtons();
    void pointAtFreePlace(Node* lineUpButton);

    WeakRef<NavigationDelegate> m_delegate;
    navigation::NavigationType m_type = navigation::kNavNIL;
    bool m_followsLocks = false;  // only a bar on show follows the features that unlock
    RefPtr<Node> m_pContainer, m_pShelter, m_hint;
};
