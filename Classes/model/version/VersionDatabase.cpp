/*
 * Keeps two SQLite tables and works on them through a fixed set of statements, prepared once and
 * then bound, stepped and reset for each call. Null is the shared sign of failure: without a
 * statement, reads come back empty and writes return false. Run ties each use to a scope, so that
 * a statement is ready again however the method returns. Transactions are left to the caller, who
 * brackets several writes with begin and commit.
 */
#include "model/version/VersionDatabase.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace {

// The primary keys are what makes REPLACE overwrite the row of the same key or file instead of
// adding a second one.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS setting (key TEXT PRIMARY KEY, value TEXT);"
    "CREATE TABLE IF NOT EXISTS version (file TEXT PRIMARY KEY UNIQUE, md5 TEXT, size INTEGER, "
    "download SMALLINT DEFAULT 0);";

// The order has to match StatementId, which is the index into this array. REPLACE deletes the old
// row and inserts a new one, so under ORDER BY rowid a file that is written again moves to the
// end.
constexpr const char* kStatements[] = {
    "SELECT value FROM setting WHERE key = ?1",
    "DELETE FROM setting WHERE key = ?1",
    "REPLACE INTO setting (key, value) VALUES (?1, ?2)",
    "REPLACE INTO version (file, md5, size, download) VALUES (?1, ?2, ?3, ?4)",
    "SELECT 1 FROM version WHERE file = ?1 AND md5 = ?2 AND size = ?3",
    "SELECT file, md5, size, download FROM version WHERE download != 0 ORDER BY rowid",
};

// Copies the text, since SQLite's pointer lasts only until the next step or reset. NULL becomes an
// empty string. Columns count from 0, while bound parameters count from 1.
std::string column(sqlite3_stmt* statement, int index) {
    const auto* text = sqlite3_column_text(statement, index);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not outlive
    // this call.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Steps through the rows, then leaves the statement ready for its next use.
class Run {
public:
    explicit Run(sqlite3_stmt* statement) : m_statement(statement) {}
    ~Run() {
        if (!m_statement) return;
        // A SELECT stopped after its first row would otherwise stay open and keep its read lock on
        // the database.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    bool row() { return m_statement && sqlite3_step(m_statement) == SQLITE_ROW; }
    bool done() {
        if (!m_statement) return false;
        if (sqlite3_step(m_statement) == SQLITE_DONE) return true;
        engine::logError("the update's bookkeeping cannot be written: {}",
                         sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        return false;
    }

private:
    sqlite3_stmt* m_statement;
};

}  // namespace

VersionDatabase::VersionDatabase(const std::string& path) {
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) {
        engine::logError("Error open DB");
        // SQLite usually hands out a handle even when opening fails, and that has to be closed
        // too. The null afterwards makes exec refuse.
        sqlite3_close(m_db);
        m_db = nullptr;
    } else if (!createTable()) {
        engine::logError("Error initializing DB");
    }
}

VersionDatabase::~VersionDatabase() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    finalizestmt();
    sqlite3_close(m_db);
}

bool VersionDatabase::createTable() {
    // The tables have to exist first, since preparing a statement looks up the tables it names.
    if (!exec(kCreateTables)) return false;
    for (int id = 0; id < kStatementCount; ++id) {
        if (sqlite3_prepare_v2(m_db, kStatements[id], -1, &m_statements[id], nullptr) != SQLITE_OK) return false;
    }
    return true;
}

void VersionDatabase::finalizestmt() {
    for (sqlite3_stmt*& statement : m_statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

sqlite3_stmt* VersionDatabase::prepared(StatementId id) { return m_statements[id]; }

bool VersionDatabase::exec(const char* sql) {
    if (!m_db) return false;
    char* message = nullptr;
    bool ok = sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) engine::logError("the update's bookkeeping failed: {}", message ? message : "");
    sqlite3_free(message);
    return ok;
}

std::optional<std::string> VersionDatabase::getItem(const std::string& key) {
    sqlite3_stmt* statement = prepared(kGetItem);
    if (!statement) return std::nullopt;
    Run run(statement);
    bind(statement, 1, key);
    if (!run.row()) return std::nullopt;
    // The string is built before the destructor of run resets the statement, which would
    // invalidate the text.
    return column(statement, 0);
}

bool VersionDatabase::setItem(const std::string& key, const std::string& value) {
    sqlite3_stmt* statement = prepared(kSetItem);
    // With a null statement Run does nothing and done returns false, so the write reports failure
    // without a separate branch.
    Run run(statement);
    if (statement) {
        bind(statement, 1, key);
        bind(statement, 2, value);
    }
    return run.done();
}

bool VersionDatabase::removeItem(const std::string& key) {
    sqlite3_stmt* statement = prepared(kRemoveItem);
    Run run(statement);
    if (statement) bind(statement, 1, key);
    return run.done();
}

bool VersionDatabase::updateFileInfo(const std::string& file, const std::string& md5, int size, int download) {
    sqlite3_stmt* statement = prepared(kUpdateFile);
    Run run(statement);
    if (statement) {
        bind(statement, 1, file);
        bind(statement, 2, md5);
        sqlite3_bind_int(statement, 3, size);
        sqlite3_bind_int(statement, 4, download);
    }
    return run.done();
}

bool VersionDatabase::commit() {
    if (exec("COMMIT")) return true;
    rollback();
    return false;
}

void VersionDatabase::rollback() {
    // Autocommit is off just while a transaction is open. SQLite ends some failed transactions by
    // itself, and a ROLLBACK after that would be an error.
    if (m_db && !sqlite3_get_autocommit(m_db)) exec("ROLLBACK");
}

bool VersionDatabase::isFileExist(const std::string& file, const std::string& md5, int size) {
    sqlite3_stmt* statement = prepared(kFindFile);
    if (!statement) return false;
    Run run(statement);
    bind(statement, 1, file);
    bind(statement, 2, md5);
    sqlite3_bind_int(statement, 3, size);
    return run.row();
}

std::vector<VersionDatabase::Row> VersionDatabase::getNeedUpdateFileList() {
    std::vector<Row> rows;
    sqlite3_stmt* statement = prepared(kNeedUpdate);
    if (!statement) return rows;
    for (Run run(statement); run.row();) {
        rows.push_back({column(statement, 0), column(statement, 1), sqlite3_column_int(statement, 2),
                        sqlite3_column_int(statement, 3)});
    }
    return rows;
}

// The statements refer to the old tables, so they are finalized first and prepared again by
// createTable. Inside an open transaction, as in VersionModel's rebuild, the drop is part of it
// and a rollback restores the old rows.
void VersionDatabase::dropTable() {
    finalizestmt();
    exec("DROP TABLE IF EXISTS setting; DROP TABLE IF EXISTS version;");
    if (!createTable()) engine::logError("Error initializing DB");
}
