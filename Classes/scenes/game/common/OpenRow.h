#pragma once

#include "components/ListView.h"

// A touch on a row opens it out, and closes the row open before; a touch on the open row closes it.
template <class Row, class Table>
void toggleOpenRow(ListView<Row, Table>* list, int& openRow, engine::TableViewCell* cell) {
    const int row = int(cell->getIdx());
    openRow = openRow == row ? -1 : row;
    list->updateCellPositions(cell);
    list->reloadData();
}
