/*
 * Keeps the state of a button and turns it into a look. Selection, enabling and readiness are
 * separate flags, and a change to one of them calls the virtual updateLook, where the sprite kind
 * picks a picture and the label kind sets scale and opacity. Both kinds put their nodes in through
 * replacePart, which refreshes the look as well. Activation runs the callback first and the script
 * handler second.
 */
#include "engine/widget/MenuItem.h"

#include <utility>

#include "engine/widget/Sprite.h"

namespace engine {
namespace {

constexpr float kPressedLabelScale = 1.2f;
constexpr std::uint8_t kDisabledLabelOpacity = 128;

Node* pictureOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

Node* pictureOf(SpriteFrame* frame) { return frame ? Sprite::createWithSpriteFrame(frame) : nullptr; }

}  // namespace

MenuItem::MenuItem() {
    Node::setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool MenuItem::init(MenuCallback callback) {
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled) return;
    // The callback may remove the item from its menu; this reference keeps it alive until the
    // script handler has run too.
    RefPtr<MenuItem> held = this;
    // The previous value is put back at the end, so when one item's callback activates another,
    // the outer item is current again afterwards.
    MenuItem* outer = std::exchange(s_activating, this);
    m_callback(this);
    if (ScriptEngine* scripts = m_scriptHandler.engine()) {
        scripts->pushInt(getTag());
        scripts->pushObject(this, "MenuItem");
        scripts->executeFunction(m_scriptHandler.id(), 2);
    }
    s_activating = outer;
}

void MenuItem::selected() {
    m_selected = true;
    updateLook();
}

void MenuItem::unselected() {
    m_selected = false;
    updateLook();
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    updateLook();
}

void MenuItem::setReady(bool ready) {
    m_ready = ready;
    updateLook();
}

// The slot is filled before updateLook runs, since the overrides read it. A null node just empties
// the slot, and the node already there is left untouched.
void MenuItem::replacePart(RefPtr<Node>& slot, Node* node) {
    if (slot == node) return;
    removeChild(slot);
    slot = node;
    if (node) {
        node->setAnchorPoint({});
        addChild(node, -1);  // behind a caption that was added earlier
    }
    updateLook();
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return MenuItem::init(std::move(callback));
}

void MenuItemSprite::setNormalImage(Node* image) {
    // Removing the normal image leaves the item its last size.
    if (image) setContentSize(image->getContentSize());
    replacePart(m_normal, image);
}

void MenuItemSprite::updateLook() {
    // A missing disabled image falls through to the next test: an item disabled while pressed then
    // still shows its pressed image, or the normal one if it has none.
    Node* shown = !(isEnabled() && isReady()) && m_disabled ? m_disabled
                  : isSelected() && m_pressed               ? m_pressed
                                                            : m_normal;
    for (Node* image : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         MenuCallback callback) {
    return MenuItemSprite::init(pictureOf(normal), pictureOf(selected), pictureOf(disabled), std::move(callback));
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(pictureOf(frame)); }

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) { setSelectedImage(pictureOf(frame)); }

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) { setDisabledImage(pictureOf(frame)); }

bool MenuItemLabel::init(Node* label, MenuCallback callback) {
    // updateLook uses the label without a test, so an item cannot be set up without one.
    if (!label) return false;
    replacePart(m_label, label);
    setContentSize(label->getContentSize());
    // Replaces the bottom left anchor that replacePart set, so that the label swells about its
    // middle.
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(getContentSize().center());
    return MenuItem::init(std::move(callback));
}

void MenuItemLabel::updateLook() {
    // The scale depends on the press alone, so a label that is not ready still swells under the
    // finger while dimmed.
    m_label->setScale(isSelected() ? kPressedLabelScale : 1);
    m_label->setOpacity(isEnabled() && isReady() ? 255 : kDisabledLabelOpacity);
}

}  // namespace engine
