#pragma once

#include "model/Model.h"

namespace config {

// A daily reminder on the device.
class LocalNotiConfig : public ValueObjcet {
public:
    explicit LocalNotiConfig(const TableRow& row)
        : m_content(row.text(0)), m_hour(row.asInt(1)), m_minute(row.asInt(2)), m_second(row.asInt(3)) {}

    const std::string& getContent() const { return m_content; }
    int getHour() const { return m_hour; }
    int getMinute() const { return m_minute; }
    int getSecond() const { return m_second; }

private:
    std::string m_content;
    int m_hour, m_minute, m_second;
};

}  // namespace config

// Tuning values by upper-case key, which the server may override.
class ConfigModel : public Model {
public:
    bool init() override;

    // Never null: an absent key reads as empty, 0 and false.
    engine::String* getConfigByKey(const char* key) const;
    void setConfigByKey(const char* key, const char* value);
    // Replaces the array's content.
    void getLocalNotifications(engine::Array* reminders) const;
    // Rows of keys and values; a later row replaces an earlier value.
    void loadGameConfig(const Table& rows);

private:
    DictionaryOf<engine::String> m_values;
    ArrayOf<config::LocalNotiConfig> m_reminders;
};

int configInt(const char* key);
unsigned configUInt(const char* key);
float configFloat(const char* key);
bool configBool(const char* key);
std::string configText(const char* key);
