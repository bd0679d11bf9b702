#pragma once

#include <string>

#include "engine/widget/Menu.h"
#include "engine/widget/TableView.h"

// A cell of a tab strip holds a disabled menu with one item, both under this tag. The strip's taps choose the tab; the
// item only lends its looks.
inline constexpr int kTabItemTag = 123;

engine::Menu* createTabMenu(const std::string& normal, const std::string& selected, const std::string& disabled);
void addTabMenu(engine::TableViewCell* cell, engine::Menu* menu);
// Null when there is no cell or no such item.
engine::MenuItemSprite* tabItemOf(const engine::TableViewCell* cell);
// A disabled tab keeps its look.
void showTabSelected(const engine::TableViewCell* cell, bool selected);
