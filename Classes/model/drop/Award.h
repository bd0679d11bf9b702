#pragma once

#include "utils/TableRow.h"

namespace drop {

// What one award gives: a drop type, the id of the thing within that type, and how many.
struct Award {
    unsigned type = 0, id = 0, count = 0;

    // From three columns in a row, starting at `column`.
    static Award fromRow(const TableRow& row, unsigned column) {
        return {row.asUInt(column), row.asUInt(column + 1), row.asUInt(column + 2)};
    }
    bool operator==(const Award&) const = default;
};

}  // namespace drop
