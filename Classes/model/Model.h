#pragma once

#include "utils/Core.h"
#include "utils/JsonView.h"
#include "utils/Notification.h"
#include "utils/TableRow.h"

// Posted by every model when its `init` has ended.
inline const EventName kInitModel{"init model"};

// One feature's tables and server state. A subclass's `init` loads its tables and ends with this one's.
class Model : public engine::Object, public Notification {
public:
    bool init() override;
    bool getInited() const { return m_inited; }
    // Forgets the server's state for a new login; tables and observers stay.
    virtual void reset() { m_synced = false; }

    // Whether the server's data has arrived.
    bool isSynced() const { return m_synced; }
    // Sends the request that brings the server's data, unless it has come already.
    void askUnlessSynced(const std::function<void()>& ask) const {
        if (!m_synced) ask();
    }

protected:
    void setSynced(bool synced = true) { m_synced = synced; }

private:
    bool m_inited = false;
    bool m_synced = false;
};

// One table row or server object, which posts its own changes.
class ValueObjcet : public engine::Object, public Notification {
public:
    virtual void reset() { m_flag = false; }
    bool getFlag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }

protected:
    bool m_flag = false;  // its meaning is up to the record
};

// A table's rows as records built by `Record(const TableRow&)`, in table order.
template <class Record>
ArrayOf<Record> readRecords(const std::string& table) {
    ArrayOf<Record> records;
    for (const TableRow& row : readTable(table)) records.add(RefPtr<Record>::adopt(new Record(row)));
    return records;
}

// Rows as records by the number in one column; a later row replaces an earlier one in its place.
template <class Record>
DictionaryOf<Record> recordsById(const Table& rows, unsigned idColumn = 0) {
    DictionaryOf<Record> records;
    for (const TableRow& row : rows) records.set(row.asInt64(idColumn), RefPtr<Record>::adopt(new Record(row)));
    return records;
}

// The same for a table read by its name.
template <class Record>
DictionaryOf<Record> readRecordsById(const std::string& table, unsigned idColumn = 0) {
    return recordsById<Record>(readTable(table), idColumn);
}
