/*
 * Keeps a dimming layer and, above it, a content node that receives the children added from
 * outside. Closing goes through the delegate if there is one, otherwise the popup just leaves its
 * parent. Entering tells the delegate before the opening animation starts, and the stage callbacks
 * also drive the observing base class.
 */
#include "components/DPopup.h"

#include "components/BaseLayer.h"
#include "components/DesignSize.h"
#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/Menu.h"
#include "engine/widget/TtfLabel.h"

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseFontSize = 32;
constexpr int kCloseMenuZ = 1000;

}  // namespace

void DPopupDelegate::onPopupBack(DPopup* popup) {
    // Leaving the parent may drop the last reference, and the popup is still needed for the
    // report.
    RefPtr<DPopup> held = popup;
    popup->removeFromParent();
    onPopupClose(popup);
}

// The popup itself keeps a size of zero, so that touches are not tested against it.
bool DPopup::init(bool animate) {
    m_pBgLayer = engine::LayerColor::create(kPopupDimming);
    Layer::addChild(m_pBgLayer, 0, 0);
    m_pContentNode = Node::create();
    m_pContentNode->setContentSize(kDesignSize);
    m_pContentNode->setAnchorPoint({0.5f, 0.5f});
    m_pContentNode->setPosition(kDesignSize.center());
    // The base class call is needed: this class's own addChild would now add the content node to
    // itself.
    Layer::addChild(m_pContentNode, 0, 0);
    m_bShowAnimate = animate;
    return true;
}

void DPopup::addChild(Node* child, int zOrder, int tag) {
    // Until init has made the content node, children go straight to the layer.
    if (m_pContentNode) return m_pContentNode->addChild(child, zOrder, tag);
    Layer::addChild(child, zOrder, tag);
}

void DPopup::removeChild(Node* child, bool cleanup) {
    // The dimming and the content node are direct children and go to the base class; other nodes
    // are looked for in the content node.
    if (child && m_pContentNode && child->getParent() != this) return m_pContentNode->removeChild(child, cleanup);
    Layer::removeChild(child, cleanup);
}

void DPopup::removeAllChildren(bool cleanup) {
    // The dimming and the content node themselves stay, so the popup can be filled again.
    if (m_pContentNode) m_pContentNode->removeAllChildren(cleanup);
}

void DPopup::setOpacity(std::uint8_t opacity) {
    if (m_pBgLayer) m_pBgLayer->setOpacity(opacity);
}

void DPopup::closePopup() {
    // The callback may release the popup or its delegate, so both are held until the end. Here the
    // delegate hears of the closing before the removal, unlike in onPopupBack.
    RefPtr<Object> held[] = {this, m_pPopupDelegate.hold()};
    if (m_pPopupDelegate) m_pPopupDelegate->onPopupClose(this);
    removeFromParent();
}

void DPopup::onBackKey() {
    RefPtr<Object> held = m_pPopupDelegate.hold();
    if (m_pPopupDelegate) return m_pPopupDelegate->onPopupBack(this);
    removeFromParent();
}

void DPopup::showAnimate() {
    // Only the content grows, overshooting full size slightly before it settles; the dimming is
    // there at once.
    m_pContentNode->setScale(0);
    m_pContentNode->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kOpenSeconds, 1)));
}

void DPopup::createCloseMenu() {
    auto* item = engine::MenuItemLabel::create(engine::TtfLabel::create("close", "", kCloseFontSize),
                                               {this, &DPopup::doClosePopup});
    const engine::Size size = item->getContentSize();
    // This leaves one label width and one label height to the corner of the design area.
    item->setPosition(kDesignSize.width - size.width, kDesignSize.height - size.height);
    m_pCloseItem = item;
    addChild(engine::Menu::createWithItem(item), kCloseMenuZ);
}

void DPopup::onEnter() {
    BaseLayer::setChildrenTouchDisable(this);
    startPoll();
    Layer::onEnter();
    enterStage();
    if (m_pPopupDelegate) m_pPopupDelegate->onPopupOpen(this);
    if (m_bShowAnimate) showAnimate();
}

void DPopup::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    catchUp();
}

void DPopup::onExit() {
    leaveStage();
    Layer::onExit();
}

void DPopup::cleanup() {
    closeForGood();
    Layer::cleanup();
}
