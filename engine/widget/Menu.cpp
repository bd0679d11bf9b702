/*
 * Follows one finger and keeps the item under it selected. A touch is taken only if it begins on
 * an item; moving it shifts the press to another item or to none, and lifting it activates the
 * item pressed last. Release, cancel and exit all end the tracking, which also gives the item back
 * its normal look.
 */
#include "engine/widget/Menu.h"

namespace engine {

bool Menu::init(const std::vector<MenuItem*>& items) {
    Layer::init();
    setTouchPriority(kTouchPriority);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items) addChild(item);
    return true;
}

MenuItem* Menu::itemAt(Point world) {
    // The walk below runs backwards, so the children must be in drawing order for the topmost to
    // be met first.
    sortAllChildren();
    for (unsigned i = getChildrenCount(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(getChildren().at(i));
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == m_pressed) return;
    if (m_pressed) m_pressed->unselected();
    m_pressed = item;
    if (item) item->selected();
}

void Menu::endTracking() {
    m_touch.reset();
    press(nullptr);
}

bool Menu::ccTouchBegan(Touch* touch) {
    // A second finger is refused while the first is down; a held touch that is no longer down
    // gives way to the new one.
    if (m_touch && m_touch->isDown()) return false;
    endTracking();
    MenuItem* item = m_enabled && isVisibleInTree() ? itemAt(touch->getLocation()) : nullptr;
    if (!item) return false;
    m_touch = touch;
    press(item);
    return true;
}

void Menu::ccTouchMoved(Touch* touch) {
    if (touch == m_touch) press(itemAt(touch->getLocation()));
}

void Menu::ccTouchEnded(Touch*) {
    // Ending the tracking clears m_pressed, so this reference keeps the item for the checks and
    // the call. They are made now because the menu or the item may have changed since the press.
    RefPtr<MenuItem> item = m_pressed;
    endTracking();
    if (item && m_enabled && item->getParent() == this && item->isVisibleInTree()) item->activate();
}

void Menu::ccTouchCancelled(Touch*) { endTracking(); }

void Menu::onExit() {
    endTracking();
    Layer::onExit();
}

}  // namespace engine
