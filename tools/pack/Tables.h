#pragma once

#include <map>
#include <string>

#include "tools/pack/Output.h"

namespace pack {

// Merges the tab-separated tables that have the same path.
class Tables {
public:
    void add(const Source& source, Problems& problems);
    // `path` is the source's, such as "data/local.tsv".
    bool hasKey(const std::string& path, const std::string& key) const;
    void write(Output& output) const;

private:
    struct Table {
        Source::Line header;
        std::size_t columns = 0;
        bool keyed = false;
        std::map<std::string, Place> keys;
        std::string text;
    };

    static void addRow(Table& table, const Source::Line& row);

    std::map<std::string, Table> m_tables;
};

}  // namespace pack
