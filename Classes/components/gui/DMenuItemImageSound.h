#pragma once

#include "engine/widget/MenuItem.h"

namespace engine {
class Menu;
}

// An image button that asks for a click sound.
class DMenuItemImageSound : public engine::MenuItemImage {
public:
    static DMenuItemImageSound* create(engine::MenuCallback callback = {}) {
        return create("", "", std::move(callback));
    }
    static DMenuItemImageSound* create(const std::string& normal, const std::string& selected,
                                       engine::MenuCallback callback = {}) {
        return create(normal, selected, "", std::move(callback));
    }
    static DMenuItemImageSound* create(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, engine::MenuCallback callback = {}) {
        return engine::make<DMenuItemImageSound>(normal, selected, disabled, std::move(callback));
    }

    // Empty is silent; the shared styles give every button of a layout its click.
    const std::string& getSound() const { return m_sound; }
    void setSound(const std::string& name) { m_sound = name; }

    void activate() override;

private:
    std::string m_sound;
};

// A touch area over the whole design size, for a popup that a tap anywhere moves on; add it at the origin.
engine::Menu* tapAnywhere(engine::MenuCallback callback);
