#pragma once

#include "components/ListView.h"
#include "components/ResourceManager.h"
#include "model/pve/PveInfo.h"

// What the campaign's two chapter lists share: rows of one size, newest first, in a layer of the list's size.
namespace chapterRows {

inline constexpr engine::Size kListSize{640, 670}, kCellSize{574, 135};

// Fills `layer` with the list.
template <class Cell>
ListView<Cell>* addTo(engine::Node* layer, const std::string& cellLayout, typename ListView<Cell>::CellCallback fill) {
    auto* list = ListView<Cell>::create(kListSize, kCellSize, cellLayout, std::move(fill));
    list->setVerticalFillOrder(engine::kFillTopDown);
    layer->setContentSize(kListSize);
    layer->addChild(list);
    return list;
}

// Brings that row to the top; a list shorter than the view rests at its top.
template <class Cell>
void rotateTo(ListView<Cell>* list, unsigned row) {
    list->setContentOffset(list->restingOffset({0, (1.0f - float(row)) * kCellSize.height}));
}

// A row's chapter: its thumbnail in the middle of `background`, and its name.
inline void showChapter(engine::Node* background, engine::Label* name, const pve::ChapterInfo& chapter) {
    background->removeAllChildren();
    if (engine::Sprite* thumb = resources()->getSceneThumbIcon(chapter.cid)) {
        thumb->setPosition(background->getContentSize().center());
        background->addChild(thumb);
    }
    name->setString(chapter.name);
}

}  // namespace chapterRows
