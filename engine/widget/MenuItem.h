#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/script/ScriptHandler.h"

namespace engine {

class MenuItem;
class SpriteFrame;

// Takes the item, or nothing.
using MenuCallback = Callback<MenuItem*>;

// A button; its Menu handles the touches.
class MenuItem : public Node {
public:
    MenuItem();
    static MenuItem* create(MenuCallback callback = {}) { return make<MenuItem>(std::move(callback)); }
    bool init(MenuCallback callback = {});

    void setCallback(MenuCallback callback) { m_callback = std::move(callback); }
    // Called after the callback, with the item's tag and the item.
    void registerScriptTapHandler(int handler) { m_scriptHandler.reset(handler); }
    void unregisterScriptTapHandler() { m_scriptHandler.reset(); }
    // Does nothing while disabled.
    virtual void activate();

    // Switch between the pressed and the normal look.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    // A button that cannot act yet (a cost, a level or a state not met) still takes its tap, to say why, but looks
    // as though disabled.
    void setReady(bool ready);
    bool isReady() const { return m_ready; }
    // The item whose tap is being handled, or none: what a refusal of that tap is held against.
    static MenuItem* activating() { return s_activating; }

protected:
    virtual void updateLook() {}
    // Puts `node` in the place of the child in `slot`, at the item's bottom left.
    void replacePart(RefPtr<Node>& slot, Node* node);

private:
    static inline MenuItem* s_activating = nullptr;

    MenuCallback m_callback;
    ScriptHandler m_scriptHandler;
    bool m_selected = false, m_enabled = true, m_ready = true;
};

// Shows one node for each state, and has the size of the normal one, which also stands in for a missing one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, MenuCallback callback = {}) {
        return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
    }
    bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_pressed; }
    Node* getDisabledImage() const { return m_disabled; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replacePart(m_pressed, image); }
    void setDisabledImage(Node* image) { replacePart(m_disabled, image); }

protected:
    void updateLook() override;

private:
    RefPtr<Node> m_normal, m_pressed, m_disabled;
};

// The same from picture files; an empty name is no picture.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create() { return make<MenuItemImage>(); }
    static MenuItemImage* create(const std::string& normal, const std::string& selected, MenuCallback callback = {}) {
        return create(normal, selected, "", std::move(callback));
    }
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 MenuCallback callback) {
        return make<MenuItemImage>(normal, selected, disabled, std::move(callback));
    }
    bool init(const std::string& normal = {}, const std::string& selected = {}, const std::string& disabled = {},
              MenuCallback callback = {});

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

// A label that swells while pressed and dims while disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, MenuCallback callback = {}) {
        return make<MenuItemLabel>(label, std::move(callback));
    }
    bool init(Node* label, MenuCallback callback);

    Node* getLabel() const { return m_label; }

private:
    void updateLook() override;

    RefPtr<Node> m_label;
};

}  // namespace engine
