#pragma once

#include "model/otherformation/FormationInfo.h"

namespace otherFormation {

// A line-up that stands in for a real opponent; its first hero leads.
struct RobotFormationInfo : ValueObjcet {
    explicit RobotFormationInfo(const TableRow& row);

    unsigned fid;
    std::vector<unsigned> warriors;  // hero ids, in the order of their positions
    std::string name;
};

}  // namespace otherFormation

// Snapshots of the line-ups of other players and of robots.
class OtherFormationModel : public Model {
public:
    bool init() override;

    // Never null: empty until a reply fills it in place.
    otherFormation::FormationInfo* getForamtionInfoByUid(unsigned uid);
    void parseOtherFomations(JsonView json, unsigned time) {
        getForamtionInfoByUid(json["uid"].asUInt())->parse(json, time);
    }

    otherFormation::RobotFormationInfo* getRobotFormationByFid(unsigned fid) const { return m_robotRows.at(fid); }
    // Never null; its heroes stand at that level.
    otherFormation::FormationInfo* getRobotFormationInfoByFid(unsigned fid, unsigned level);

private:
    DictionaryOf<otherFormation::RobotFormationInfo> m_robotRows;
    DictionaryOf<otherFormation::FormationInfo> m_players, m_robots;
};
