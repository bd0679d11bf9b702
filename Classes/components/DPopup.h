#pragma once

#include "components/Observing.h"
#include "engine/scene/Layer.h"

class DPopup;

// The shade that a popup lays over the screen below it.
inline constexpr engine::Color4B kPopupDimming{0, 0, 0, 205};

class DPopupDelegate {
public:
    virtual ~DPopupDelegate() = default;

    virtual void onPopupClose(DPopup* popup) = 0;
    virtual void onPopupOpen(DPopup*) {}
    // Removes the popup, then reports it closed.
    virtual void onPopupBack(DPopup* popup);
};

// A dialog over a dimmed screen, shown by a DPopupLayer; it takes every touch that reaches it. Its children lie in a
// content node of the design size.
class DPopup : public engine::Layer, public Observing {
public:
    static DPopup* create() { return engine::make<DPopup>(); }
    bool init(bool animate = false);

    DPopupDelegate* getPopupDelegate() const { return m_pPopupDelegate; }
    virtual void setPopupDelegate(DPopupDelegate* delegate) { m_pPopupDelegate = delegate; }
    // Waiting popups are shown from the lowest priority up.
    virtual int getPriority() { return 0; }
    bool isOpening() const { return getParent() != nullptr; }

    virtual void closePopup();
    // For a close button.
    void doClosePopup() { closePopup(); }
    virtual void onBackKey();
    virtual void showAnimate();
    // A plain "close" in the top right corner.
    virtual void createCloseMenu();

    using Layer::addChild;
    void addChild(Node* child) { addChild(child, 0, 0); }
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    // Of the dimming.
    void setOpacity(std::uint8_t opacity) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

protected:
    RefPtr<Node> m_pBgLayer, m_pContentNode, m_pCloseItem;

private:
    WeakRef<DPopupDelegate> m_pPopupDelegate;
    bool m_bShowAnimate = false;
};
