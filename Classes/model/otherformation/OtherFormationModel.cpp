/*
 * Keeps one snapshot per player and per robot line-up, made on first request and then handed out
 * again.
 */
#include "model/otherformation/OtherFormationModel.h"

using namespace otherFormation;

RobotFormationInfo::RobotFormationInfo(const TableRow& row) : fid(row.asUInt(0)), name(row.text(10)) {
    for (unsigned column = 1; column <= 9; ++column) {
        // Zero columns are skipped and the rest close up: 5, 0, 7 gives the heroes 5 and 7.
        if (unsigned wid = row.asUInt(column)) warriors.push_back(wid);
    }
}

bool OtherFormationModel::init() {
    m_robotRows = readRecordsById<RobotFormationInfo>("data/pvp_robot_formation");
    return Model::init();
}

FormationInfo* OtherFormationModel::getForamtionInfoByUid(unsigned uid) {
    if (!m_players.contains(uid)) m_players.set(uid, engine::construct<FormationInfo>(uid));
    return m_players.at(uid);
}

FormationInfo* OtherFormationModel::getRobotFormationInfoByFid(unsigned fid, unsigned level) {
    if (!m_robots.contains(fid)) {
        RobotFormationInfo* row = getRobotFormationByFid(fid);
        if (!row) logWarning("robot line-up {} is unknown", fid);
        // An unknown id is stored as an empty line-up, so the warning appears once and callers
        // still get an object.
        m_robots.set(fid, FormationInfo::createRobot(fid, row ? row->warriors : std::vector<unsigned>{}));
    }
    // The snapshot is shared, so a new level changes it for everyone who holds it.
    m_robots.at(fid)->setRobotLevel(level);
    return m_robots.at(fid);
}
