/*
 * Parses each column once as integer and float, replacing earlier numbers.
 */
#include "model/RowRecord.h"

void ParsedRow::setData(const TableRow& row) {
    m_row = row;
    m_numbers.clear();
    for (unsigned column = 0; column < row.size(); ++column)
        m_numbers.push_back({row.asUInt(column), row.asFloat(column)});
}
