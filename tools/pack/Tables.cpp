/*
 * Merges the tables of all features by path, checks them and adds each as encrypted text. add
 * fixes the columns from the first header seen for a path and appends the rows of later sources
 * with the same header; write has to wait until every source is in. hasKey answers from the keys
 * gathered on the way.
 */
#include "tools/pack/Tables.h"

#include <filesystem>

#include "engine/base/Text.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace pack {
namespace {

// The game cuts longer fields.
constexpr std::size_t kLongestField = 1023;

// In keyed tables the first field of each row must be unique, across all sources of the table.
bool isKeyed(const std::string& path, const std::string& firstColumn) {
    return firstColumn == "key" || firstColumn == "code" || firstColumn == "id" || path == "data/resource.tsv";
}

// Sources have no quoting; the game's reader has.
std::string encodeLine(const Source::Line& line) {
    std::string text;
    for (const std::string& field : engine::split(line.text, '\t')) {
        if (field.size() > kLongestField) line.place.fail("a field holds more than {} bytes", kLongestField);
        // The field say "hi" becomes "say ""hi""", and the length limit above applies to the bytes
        // before this quoting.
        text += field.find('"') == field.npos ? field : '"' + engine::replaceAll(field, "\"", "\"\"") + '"';
        text += '\t';
    }
    text.pop_back();
    return text;
}

}  // namespace

void Tables::add(const Source& source, Problems& problems) {
    std::vector<Source::Line> lines = source.lines();
    if (lines.empty()) source.at(1).fail("a table needs a header row");
    const Source::Line& header = lines.front();
    auto names = engine::split(header.text, '\t');
    Table fresh{header, names.size(), isKeyed(source.path, names.front()), {}, encodeLine(header)};
    // Leaves an existing table as it is, so fresh counts just for the first source.
    Table& table = m_tables.try_emplace(source.path, fresh).first->second;
    if (table.header.text != header.text) header.place.fail("the header differs from {}", table.header.place.text());
    for (std::size_t row = 1; row < lines.size(); ++row) problems.attempt([&] { addRow(table, lines[row]); });
}

void Tables::addRow(Table& table, const Source::Line& row) {
    auto fields = engine::split(row.text, '\t');
    if (fields.size() != table.columns) row.place.fail("{} fields under {} columns", fields.size(), table.columns);
    if (table.keyed) {
        auto [first, isNew] = table.keys.try_emplace(fields.front(), row.place);
        if (!isNew) row.place.fail("the key \"{}\" is already given at {}", fields.front(), first->second.text());
    }
    // encodeLine finishes before anything is appended, so a refused row adds nothing to the text.
    table.text += "\r\n" + encodeLine(row);
}

bool Tables::hasKey(const std::string& path, const std::string& key) const {
    auto table = m_tables.find(path);
    // Keys are recorded for keyed tables alone, so for other tables the answer is no.
    return table != m_tables.end() && table->second.keys.contains(key);
}

void Tables::write(Output& output) const {
    for (const auto& [path, table] : m_tables) {
        std::string name = std::filesystem::path(path).replace_extension(".txt").string() + kEncryptedExtension;
        // The header's place is in the first source of the table, which is what a clash of paths
        // then names.
        output.add(table.header.place, name, EncodeAES(build::kTableKey, table.text));
    }
}

}  // namespace pack
