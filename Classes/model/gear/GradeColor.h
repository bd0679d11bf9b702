#pragma once

#include "engine/base/Color.h"
#include "utils/Core.h"

// The colour of a grade's row; black without one.
template <class Row>
engine::Color3B gradeColor(const DictionaryOf<Row>& rows, int grade) {
    Row* row = rows.at(grade);
    return row ? row->getColor() : engine::kBlack;
}
