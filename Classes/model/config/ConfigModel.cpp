/*
 * Keeps tuning values as text by key and converts them only when they are read. The tables fill
 * the store at init, and setConfigByKey replaces single values later through the same path. The
 * free functions look the model up on each call, so they need it to exist already.
 */
#include "model/config/ConfigModel.h"

#include "model/DataManager.h"

bool ConfigModel::init() {
    loadGameConfig(readTable("data/game_config"));
    // Must load second, so that its rows win over equal keys of the first table.
    loadGameConfig(readTable("data/game_config_lang"));
    m_reminders = readRecords<config::LocalNotiConfig>("data/localNotification");
    return Model::init();
}

void ConfigModel::loadGameConfig(const Table& rows) {
    for (const TableRow& row : rows) setConfigByKey(row.text(0).c_str(), row.text(1).c_str());
}

engine::String* ConfigModel::getConfigByKey(const char* key) const {
    engine::String* value = m_values.at(key);
    // The free functions call through this result without a check, so it must not be null.
    return value ? value : engine::String::create("");
}

void ConfigModel::setConfigByKey(const char* key, const char* value) {
    m_values.set(key, engine::String::create(value));
}

void ConfigModel::getLocalNotifications(engine::Array* reminders) const {
    if (!reminders) return;
    reminders->removeAllObjects();
    reminders->addObjectsFromArray(m_reminders);
}

int configInt(const char* key) { return models()->getConfigModel()->getConfigByKey(key)->intValue(); }
unsigned configUInt(const char* key) { return models()->getConfigModel()->getConfigByKey(key)->uintValue(); }
float configFloat(const char* key) { return models()->getConfigModel()->getConfigByKey(key)->floatValue(); }
bool configBool(const char* key) { return models()->getConfigModel()->getConfigByKey(key)->boolValue(); }
std::string configText(const char* key) { return models()->getConfigModel()->getConfigByKey(key)->getValue(); }
