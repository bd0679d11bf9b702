#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Text.h"

// One row of a data table. A column that it lacks reads as empty, and so as 0 or false.
class TableRow {
public:
    TableRow() = default;
    explicit TableRow(std::vector<std::string> fields) : m_fields(std::move(fields)) {}

    unsigned size() const { return static_cast<unsigned>(m_fields.size()); }
    const std::vector<std::string>& fields() const { return m_fields; }

    const std::string& text(unsigned column) const;
    int asInt(unsigned column) const { return engine::toInt(text(column)); }
    unsigned asUInt(unsigned column) const { return static_cast<unsigned>(asInt64(column)); }
    std::int64_t asInt64(unsigned column) const { return engine::toInt64(text(column)); }
    double asDouble(unsigned column) const { return engine::toDouble(text(column)); }
    float asFloat(unsigned column) const { return static_cast<float>(asDouble(column)); }
    // False for "", "0" and "false".
    bool asBool(unsigned column) const { return engine::toBool(text(column)); }
    // Written as a C integer, usually 0xRRGGBB.
    engine::Color3B asColor(unsigned column) const;
    // A list such as "1,2,3".
    std::vector<int> asInts(unsigned column, char separator = ',') const;

private:
    std::vector<std::string> m_fields;
};

using Table = std::vector<TableRow>;

// The rows of an encrypted table such as "data/skill"; none when it is missing.
Table readTable(const std::string& name);
