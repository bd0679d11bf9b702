#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "utils/TableRow.h"

// Decrypts a tab-separated table and splits it into rows. The header gives the number of columns and is not a row.
class CSVDecoder : public engine::Object {
public:
    static CSVDecoder* create(const char* name);
    // None when the bytes are not a whole table.
    static CSVDecoder* createWithBuffer(const char* data, unsigned size);

    // A missing file is a table without rows. A damaged one, cut or with a wrong length, has no rows either: it fails,
    // and the file is logged by name.
    bool initWithFile(const std::string& name);
    bool initWithBuffer(const char* data, unsigned size);

    const std::vector<std::string>& getHeader() const { return m_header; }
    const Table& getData() const { return m_rows; }
    Table takeData() { return std::move(m_rows); }
    // Keys the rows by their first field, which `key` only names for the reader.
    void getDataMapByKey(const std::string& key, std::map<std::string, TableRow>& rows) const;

private:
    void getLines(std::string_view text);

    std::vector<std::string> m_header;
    Table m_rows;
};
