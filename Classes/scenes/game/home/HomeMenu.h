#pragma once

#include "components/Observing.h"
#include "engine/widget/Menu.h"

class NavigationDelegate;
namespace navigation {
class NavigationNode;
}

// A main button of the home screen. It pops up the features of one navigation group around its own position.
class HomeMenu : public OnStage<engine::Menu> {
public:
    // A cluster shows this many entries at most.
    static constexpr std::size_t kMostEntries = 4;

    static HomeMenu* create(navigation::NavigationNode* node) { return engine::make<HomeMenu>(node); }
    bool init(navigation::NavigationNode* node);
    // Starts decoding the pictures of the group's button and of all its features.
    static void preloadPictures(const navigation::NavigationNode* node);

    NavigationDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(NavigationDelegate* delegate);
    // Called whenever the menu has opened, closed or been rebuilt.
    void setToggleCallBack(Callback<HomeMenu*> callback) { m_onToggle = std::move(callback); }

    // The height above the button's middle at which its cluster of entries begins; the rows go down from there.
    void setClusterTop(float top);

    bool isOpen() const { return m_open; }
    void toggleMenu();
    void hide();

    // A touch that misses the items closes the menu, and goes on to whatever lies below.
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    void updateNavNodes();
    void addMainButton();
    void addEntry(const navigation::NavigationNode* feature, std::size_t count);
    engine::Point place(unsigned index, std::size_t count) const;
    void fitBackdrop();
    void menuCallBack(engine::MenuItem* item);
    void updateView(bool animated);

    WeakRef<NavigationDelegate> m_delegate;
    RefPtr<navigation::NavigationNode> m_node;
    RefPtr<Node> m_backdrop;
    ArrayOf<engine::MenuItemSprite> m_items;
    Callback<HomeMenu*> m_onToggle;
    float m_clusterTop = 0;
    bool m_open = false;
};
