#pragma once

#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The bookkeeping of the resource update: settings by key, and one row for each resource file. Every value is bound.
// When the file cannot be opened every call does nothing and reads give nothing. Writes tell whether they took.
class VersionDatabase {
public:
    struct Row {
        std::string file, md5;
        int size = 0;
        int download = 0;
    };

    explicit VersionDatabase(const std::string& path);
    ~VersionDatabase();
    VersionDatabase(const VersionDatabase&) = delete;
    VersionDatabase& operator=(const VersionDatabase&) = delete;

    std::optional<std::string> getItem(const std::string& key);
    bool setItem(const std::string& key, const std::string& value);
    bool removeItem(const std::string& key);
    bool updateFileInfo(const std::string& file, const std::string& md5, int size, int download);
    // In any download state.
    bool isFileExist(const std::string& file, const std::string& md5, int size);
    // The rows whose download is not 0, in the table's order.
    std::vector<Row> getNeedUpdateFileList();

    bool begin() { return exec("BEGIN"); }
    // A commit that fails is rolled back, so that nothing of the transaction stays.
    bool commit();
    // Does nothing outside a transaction.
    void rollback();
    // Drops both tables and makes them anew.
    void dropTable();

private:
    enum StatementId { kGetItem, kRemoveItem, kSetItem, kUpdateFile, kFindFile, kNeedUpdate, kStatementCount };

    bool createTable();
    bool exec(const char* sql);
    sqlite3_stmt* prepared(StatementId id);
    void finalizestmt();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statements[kStatementCount] = {};
};
