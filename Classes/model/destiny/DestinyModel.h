#pragma once

#include <map>

#include "model/destiny/DestinyInfo.h"
#include "model/warrior/WarriorTables.h"

namespace destiny {

struct DestinyColorConfig : ValueObjcet {
    explicit DestinyColorConfig(const TableRow& row = {}) : color(row.asColor(1)) {}
    static DestinyColorConfig* create() { return engine::construct<DestinyColorConfig>(); }

    engine::Color3B color;
};

}  // namespace destiny

// The destinies with the player's progress in each.
class DestinyModel : public Model {
public:
    bool init() override;
    void loadData();

    // In table order; never null.
    engine::Array* getDestinyListByRequireType(destiny::DestinyRequireType type) const { return m_byType[type]; }
    unsigned getDestinyCount(destiny::DestinyRequireType type) const { return m_byType[type].size(); }
    destiny::DestinyInfo* getDestinyInfoByIndex(destiny::DestinyRequireType type, unsigned index) const {
        return m_byType[type].at(index);
    }
    destiny::DestinyInfo* getDestinyInfoByID(unsigned id) const { return m_byId.at(id); }
    // Within the list of its type; 0 for an unknown id.
    unsigned getDestinyIndexByDid(unsigned id) const;
    destiny::DestinyColorConfig* getDestinyColorConfig(int grade) const { return m_colors.at(grade); }
    engine::Color3B getDestinyColorByGrade(int grade) const;

    // The flat bonus that every hero gets.
    unsigned destinyAddProps(warrior::WarriorPropType stat) const;

    void updateDestiny(JsonView json);
    void updateDestinys(JsonView array);
    void rewardDestiny(unsigned id, unsigned time);

private:
    void parseDestinys(const Table& rows);

    DictionaryOf<destiny::DestinyInfo> m_byId;
    mutable std::map<destiny::DestinyRequireType, ArrayOf<destiny::DestinyInfo>> m_byType;
    DictionaryOf<destiny::DestinyColorConfig> m_colors;
};
