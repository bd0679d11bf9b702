#pragma once

#include <vector>

#include "model/alchemy/AlchemyInfo.h"
#include "model/equip/EquipCurInfo.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamInfo.h"
#include "model/stars/StarInfo.h"
#include "model/warrior/WarriorTables.h"

namespace otherFormation {

// A hero of somebody else, with the final stats that the server computed.
struct WarriorPropInfo : ValueObjcet {
    // Null for an unknown hero.
    static WarriorPropInfo* create(unsigned wid);

    void parseHero(JsonView json);
    void parseStats(JsonView json);
    // The stats of a hero of that level without any gear.
    void computeAtLevel(unsigned level);

    warrior::WarriorBaseInfo* getBaseInfo() const { return baseInfo; }
    unsigned getAvatarId() const { return dressId ? dressId : baseInfo->getResId(); }
    // By the level of the player who looks at it.
    bool checkLevelLimit() const;

    RefPtr<warrior::WarriorBaseInfo> baseInfo;
    unsigned wid = 0, lv = 1, uplv = 0, sexp = 0, slv = 1, dressId = 0;
    std::uint64_t exp = 0;
    unsigned grade = 0, hp = 0, def = 0, att = 0, speed = 0, block = 0, crit = 0, dodge = 0, fight = 0;
};

// One engineer position.
struct GundamEFInfo : ValueObjcet {
    unsigned pos = 0, wid = 0, uplv = 0;
};

using OtherGundamInfo = gundam::GundamInfo;

// A snapshot of another player's or a robot's line-up; what is of an unknown kind is left out. Posts
// "update otherformation".
class FormationInfo : public ValueObjcet {
public:
    explicit FormationInfo(unsigned id) : m_id(id) {}
    static FormationInfo* createRobot(unsigned id, const std::vector<unsigned>& heroes);

    void parse(JsonView json, unsigned time);
    void setRobotLevel(unsigned level);

    // That of the player, or of the robot line-up.
    unsigned getID() const { return m_id; }
    bool getIsRobot() const { return m_robot; }
    bool isSynced() const { return m_flag; }
    // Whether it is older than an hour.
    bool isTimeOut() const;

    // The positions that hold a hero, in slot order.
    engine::Array* getPositions() const { return m_positions; }
    formation::PositionInfo* getPositionInfoByIndex(unsigned index) const { return m_positions.at(index); }
    unsigned getFormationLeader() const { return formation::leaderOf(m_positions); }
    WarriorPropInfo* getWarriorPropInfoByWid(unsigned wid) const { return m_heroes.at(wid); }
    WarriorPropInfo* getWarriorPropInfoByFid(unsigned positionId) const;
    // Engineers included.
    std::uint64_t getFormationTotalForce() const;
    // -1 unless all its members are here.
    int getSpecialSkillLv(const skill::Skill* skill) const;
    bool checkFateActivated(const warrior::FateInfo* fate) const;

    equip::EquipCurInfo* getEquipInfoById(unsigned id) const { return m_equips.at(id); }
    equip::EquipCurInfo* getEquipInfoByPidAndType(unsigned positionId, equip::EquipType type) const;
    alchemy::AlchemyCurInfo* getAlchemyInfoById(unsigned id) const { return m_pills.at(id); }
    alchemy::AlchemyCurInfo* getAlchemyInfoByPidAndPos(unsigned positionId, unsigned slot) const;
    OtherGundamInfo* getGundamInfoByFid(unsigned positionId) const { return m_gundams.at(positionId); }
    OtherGundamInfo* getGundamInfoInformated() const;
    unsigned getGundamId() const { return m_gundamId; }
    // Ten GundamEFInfo, once a reply has arrived.
    engine::Array* getEngineerArr() const { return m_engineers; }
    GundamEFInfo* getEngineerWarriorByWid(unsigned wid) const;
    stars::StarCurInfo* findStarByPos(unsigned box) const { return stars::findByBox(m_stars, box); }
    float getPropByPType(stars::StarPType side, stars::StarPropType prop) const {
        return stars::sumProp(m_stars, side, prop);
    }

private:
    // Null for an unknown hero.
    WarriorPropInfo* findOrAddHero(unsigned wid);
    void parseHeroes(JsonView json);
    void parseEngineers(JsonView json);
    void parseGear(JsonView json);

    unsigned m_id, m_syncTime = 0, m_robotLevel = 0, m_gundamId = 0;
    bool m_robot = false;
    ArrayOf<formation::PositionInfo> m_positions;
    DictionaryOf<WarriorPropInfo> m_heroes;
    ArrayOf<GundamEFInfo> m_engineers;
    DictionaryOf<equip::EquipCurInfo> m_equips;
    DictionaryOf<alchemy::AlchemyCurInfo> m_pills;
    DictionaryOf<OtherGundamInfo> m_gundams;  // by position id
    ArrayOf<stars::StarCurInfo> m_stars;
};

}  // namespace otherFormation
