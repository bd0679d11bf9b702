#pragma once

#include <map>

#include "model/Model.h"
#include "model/navigation/NavigationType.h"

namespace weekly {

struct WeeklyTypeInfo : ValueObjcet {
    static WeeklyTypeInfo* create() { return engine::construct<WeeklyTypeInfo>(); }
    explicit WeeklyTypeInfo(const TableRow& row = {})
        : id(row.asUInt(1)), navigationType(navigation::NavigationType(row.asInt(2))), alwaysOn(row.asInt(3) != 0) {}

    bool isActive() const { return alwaysOn || active; }

    unsigned id;
    navigation::NavigationType navigationType;
    bool alwaysOn;
    bool active = false;
    unsigned weather = 0;
};

}  // namespace weekly

// The events that run only on some days, each with its weather. Changes are announced by the global "weekly update".
class WeeklyModel : public Model {
public:
    static WeeklyModel* create() { return engine::make<WeeklyModel>(); }
    bool init() override;
    void reset() override {}  // the server's data outlasts the day

    bool isWeekly(navigation::NavigationType screen) const { return findByScreen(screen); }
    bool isWeeklyActive(navigation::NavigationType screen) const;
    // The effect of an event type's current weather; 0 for none.
    int getWeatherEffect(unsigned typeId) const;

    // When the feature as a whole opens.
    unsigned getOpenTs() const { return m_openTs; }
    void setOpenTs(unsigned time) { m_openTs = time; }
    bool isOpen() const;
    int getDaysToUnlock() const;

    // Type ids to activate; the others stay as they are.
    void parseInfo(JsonView ids);
    // All running types with their weather.
    void parseWeekly(JsonView list);
    // A change of weather, which is not announced.
    void parseOneWeekly(JsonView entry);

private:
    weekly::WeeklyTypeInfo* findByScreen(navigation::NavigationType screen) const;

    unsigned m_openTs = 0;
    DictionaryOf<weekly::WeeklyTypeInfo> m_types;
    std::map<unsigned, int> m_weatherEffects;
};
