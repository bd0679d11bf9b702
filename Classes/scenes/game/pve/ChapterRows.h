#pragma once

#include "components/ListView.h"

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

}  // namespace chapterRows
