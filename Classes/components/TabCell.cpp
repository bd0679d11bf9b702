/*
 * Builds a tab's menu, puts it in a cell and finds its item again to change the look. The menu is
 * disabled, so showTabSelected sets the item's state by hand.
 */
#include "components/TabCell.h"

engine::Menu* createTabMenu(const std::string& normal, const std::string& selected, const std::string& disabled) {
    auto* item = engine::MenuItemImage::create(normal, selected, disabled, {});
    item->setAnchorPoint({});
    item->setTag(kTabItemTag);
    return engine::Menu::createWithItem(item);
}

void addTabMenu(engine::TableViewCell* cell, engine::Menu* menu) {
    menu->setEnabled(false);
    menu->setAnchorPoint({});
    menu->setPosition({});
    cell->addChild(menu, 0, kTabItemTag);
}

// Goes down two levels, cell to menu to item, by the same tag, so both must carry kTabItemTag.
engine::MenuItemSprite* tabItemOf(const engine::TableViewCell* cell) {
    engine::Node* menu = cell ? cell->getChildByTag(kTabItemTag) : nullptr;
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(kTabItemTag)) : nullptr;
}

void showTabSelected(const engine::TableViewCell* cell, bool selected) {
    engine::MenuItem* item = tabItemOf(cell);
    if (item && item->isEnabled()) selected ? item->selected() : item->unselected();
}
