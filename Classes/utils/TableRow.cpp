/*
 * Gives typed access to the text columns of a row, and loads whole tables through CSVDecoder.
 */
#include "utils/TableRow.h"

#include <cstdlib>

#include "utils/CSVDecoder.h"

const std::string& TableRow::text(unsigned column) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    return column < size() ? m_fields[column] : none;
}

engine::Color3B TableRow::asColor(unsigned column) const {
    // Base 0 lets the prefix choose: "0x10" is 16, "10" is ten, and "010" is octal 8.
    return engine::Color3B::fromHex(static_cast<std::uint32_t>(std::strtoll(text(column).c_str(), nullptr, 0)));
}

std::vector<int> TableRow::asInts(unsigned column, char separator) const {
    std::vector<int> numbers;
    for (const std::string& field : engine::split(text(column), separator)) numbers.push_back(engine::toInt(field));
    return numbers;
}

Table readTable(const std::string& name) {
    CSVDecoder decoder;
    decoder.initWithFile(name);
    return decoder.takeData();
}
