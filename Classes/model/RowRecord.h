#pragma once

#include "model/Model.h"

// A table row whose numbers were parsed once, for records whose getters each name a column.
class ParsedRow : public ValueObjcet {
public:
    ParsedRow() = default;
    explicit ParsedRow(const TableRow& row) { setData(row); }

    void setData(const TableRow& row);

protected:
    const std::string& textAt(unsigned column) const { return m_row.text(column); }
    unsigned unsignedAt(unsigned column) const { return column < m_numbers.size() ? m_numbers[column].whole : 0; }
    int intAt(unsigned column) const { return static_cast<int>(unsignedAt(column)); }
    float floatAt(unsigned column) const { return column < m_numbers.size() ? m_numbers[column].real : 0; }
    engine::Color3B colorAt(unsigned column) const { return m_row.asColor(column); }

private:
    struct Number {
        unsigned whole;
        float real;
    };

    TableRow m_row;
    std::vector<Number> m_numbers;
};

// Base of such a record; `create` gives an empty one.
template <class Self, class Row = ParsedRow>
class RowRecord : public Row {
public:
    using Row::Row;
    static Self* create() { return engine::construct<Self>(); }
};
