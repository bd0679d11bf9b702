/*
 * Tracks which weekly events run and the weather of each. parseWeekly replaces the set of active
 * types, parseInfo only adds to it, and each posts once after all its changes.
 */
#include "model/weekly/WeeklyModel.h"

#include "model/weekly/WeeklyEvents.h"
#include "utils/TimeUtil.h"

using weekly::WeeklyTypeInfo;

bool WeeklyModel::init() {
    // Both tables leave their column 0 unread.
    m_types = readRecordsById<WeeklyTypeInfo>("data/weekly_type_info", 1);
    for (const TableRow& row : readTable("data/weather_effect")) m_weatherEffects[row.asUInt(1)] = row.asInt(2);
    return Model::init();
}

WeeklyTypeInfo* WeeklyModel::findByScreen(navigation::NavigationType screen) const {
    return m_types.find([=](WeeklyTypeInfo* type) { return type->navigationType == screen; });
}

bool WeeklyModel::isWeeklyActive(navigation::NavigationType screen) const {
    WeeklyTypeInfo* type = findByScreen(screen);
    return type && type->isActive();
}

int WeeklyModel::getWeatherEffect(unsigned typeId) const {
    WeeklyTypeInfo* type = m_types.at(typeId);
    // Goes from type to weather to effect; a gap at either step gives 0.
    return type && m_weatherEffects.contains(type->weather) ? m_weatherEffects.at(type->weather) : 0;
}

// Still closed in the opening second itself.
bool WeeklyModel::isOpen() const { return m_openTs < serverTime(); }

int WeeklyModel::getDaysToUnlock() const {
    // The division drops a part day and the 1 counts it: a difference of a day and a half gives 2.
    return TimeUtil::getDiff(serverTime(), m_openTs) / static_cast<int>(TimeUtil::kDay) + 1;
}

void WeeklyModel::parseInfo(JsonView ids) {
    for (unsigned id : ids.asUInts()) {
        if (WeeklyTypeInfo* type = m_types.at(id)) type->active = true;
    }
    globalEvents()->postNotification(kWeeklyUpdate);
}

void WeeklyModel::parseWeekly(JsonView list) {
    // Cleared first, so types that the list lacks stop, except those that are always on. Their
    // last weather stays.
    for (WeeklyTypeInfo* type : m_types) type->active = false;
    for (JsonView entry : list.elements()) {
        if (WeeklyTypeInfo* type = m_types.at(entry["type"].asUInt())) type->active = true;
        parseOneWeekly(entry);
    }
    globalEvents()->postNotification(kWeeklyUpdate);
}

void WeeklyModel::parseOneWeekly(JsonView entry) {
    if (WeeklyTypeInfo* type = m_types.at(entry["type"].asUInt())) type->weather = entry["weather"].asUInt();
}
