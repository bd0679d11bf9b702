/*
 * Posts the button's sound name as a notification, then lets the base class activate it; a
 * disabled button does neither.
 */
#include "components/gui/DMenuItemImageSound.h"

#include "components/DesignSize.h"
#include "engine/base/Boxed.h"
#include "engine/base/EventCenter.h"
#include "engine/widget/Menu.h"
#include "utils/SoundEvents.h"

void DMenuItemImageSound::activate() {
    if (!isEnabled()) return;
    // Keeps the item alive until this method ends, even if handling the tap releases it.
    engine::RefPtr<MenuItem> held = this;
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create(m_sound));
    MenuItemImage::activate();
}

engine::Menu* tapAnywhere(engine::MenuCallback callback) {
    auto* item = DMenuItemImageSound::create(std::move(callback));
    item->setContentSize(kDesignSize);
    item->setAnchorPoint({0, 0});
    auto* menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    return menu;
}
