#pragma once

#include "model/Model.h"

namespace formation {

enum PositionStatus : std::uint8_t { kPositionLocked, kPositionOpen, kPositionLeader };

// One place of a line-up. Gear is worn by the position, not by its hero.
struct PositionInfo : ValueObjcet {
    static PositionInfo* create() { return engine::construct<PositionInfo>(); }
    void parse(JsonView json);

    bool isOpened() const { return pstatus != kPositionLocked; }
    bool isLeader() const { return pstatus == kPositionLeader; }
    bool isManned() const { return isOpened() && wid != 0; }
    unsigned getWarriorId() const { return wid; }
    unsigned getPosId() const { return pid; }

    unsigned id = 0;
    unsigned wid = 0;  // 0 when empty
    unsigned pid = 0;  // the slot in the grid
    PositionStatus pstatus = kPositionLocked;
    unsigned chosenBox = 0;  // the equipment or pill box, 1 to 4, that the player touched last
};

void sortBySlot(const ArrayOf<PositionInfo>& positions);
// 0 without a leader.
unsigned leaderOf(const ArrayOf<PositionInfo>& positions);

struct FormationUnLockConfig : ValueObjcet {
    explicit FormationUnLockConfig(const TableRow& row)
        : unlockLevel(row.asInt(0)), pid(row.asUInt(1)), starType(row.asInt(2)) {}

    int unlockLevel;
    unsigned pid;
    int starType;  // the side whose stars strengthen this slot
};

}  // namespace formation

// The player's line-up, in slot order. Posts "update formation" and "join formation".
class FormationModel : public Model {
public:
    bool init() override;

    formation::FormationUnLockConfig* getUnlockConfig(unsigned slot) const { return m_unlocks.at(slot); }
    int getUnlockLevel(unsigned slot) const;
    bool getPosIsUnlock(unsigned slot, unsigned playerLevel) const;
    void updateLockStatus(unsigned playerLevel);

    formation::PositionInfo* parseFomation(JsonView json, formation::PositionInfo* into = nullptr) const;
    void parseFomations(JsonView array);
    // Both take the arguments of a request that the server has confirmed.
    void joinFormation(JsonView args);
    void changeFormation(JsonView args);

    engine::Array* getPositionsArray() const { return m_positions; }
    unsigned getPositionsCount() const { return m_positions.size(); }
    unsigned getUnlockedPositionsCount() const { return m_open.size(); }
    formation::PositionInfo* getPositionInfoByIndex(unsigned index) const { return m_positions.at(index); }
    formation::PositionInfo* getUnlockedPositionInfoByIndex(unsigned index) const { return m_open.at(index); }
    formation::PositionInfo* getPositionInfoById(unsigned id) const { return find(&formation::PositionInfo::id, id); }
    formation::PositionInfo* getPositionInfoByWid(unsigned wid) const {
        return find(&formation::PositionInfo::wid, wid);
    }
    formation::PositionInfo* getPositionInfoByPid(unsigned slot) const {
        return find(&formation::PositionInfo::pid, slot);
    }

    bool isWarriorBattle(unsigned wid) const { return getPositionInfoByWid(wid); }
    // Their ids, as engine::Integer.
    void getBattleWarriors(engine::Array* out) const;
    unsigned getFormationLeader() const { return formation::leaderOf(m_positions); }
    bool isFormationFull() const { return manned().size() >= m_open.size(); }
    // False when the last hero who lacks a piece could take one of that type from the bag.
    bool isEquipFull() const;
    std::uint64_t getFormationTotalForce() const;
    void addWarriorsExpInFormation(std::int64_t exp);

private:
    formation::PositionInfo* find(unsigned formation::PositionInfo::*field, unsigned value) const;
    ArrayOf<formation::PositionInfo> manned() const;
    // False until both the positions and the player's level are known.
    bool refreshLocks();

    DictionaryOf<formation::FormationUnLockConfig> m_unlocks;
    ArrayOf<formation::PositionInfo> m_positions, m_open;
    unsigned m_playerLevel = 0;
};
