#pragma once

#include "model/Model.h"

namespace gundam_engineer_formation {

inline constexpr unsigned kPositions = 10;

// The hero on a position, from 1, of a line-up sent by the server; 0 for none.
inline unsigned engineerAt(JsonView lineUp, unsigned pos) { return lineUp["masters"][std::to_string(pos)].asUInt(); }

struct GundamEngineerPosInfo : ValueObjcet {
    GundamEngineerPosInfo(unsigned pos, unsigned wid) : pos(pos), wid(wid), slot(pos) {}

    unsigned pos, wid, slot;
    bool unlocked = false;
};

struct GundamEngineerUnlockConfig : ValueObjcet {
    explicit GundamEngineerUnlockConfig(const TableRow& row) : slot(row.asUInt(0)), unlockLevel(row.asUInt(1)) {}

    unsigned slot, unlockLevel;
};

}  // namespace gundam_engineer_formation

// The heroes who drive the fighting gundam. Posts "D_EVENT_GUNDAM_E_FORMATION_UPDATE" and "..._JOIN".
class GundamEngineerFModel : public Model {
public:
    using Position = gundam_engineer_formation::GundamEngineerPosInfo;
    using Unlock = gundam_engineer_formation::GundamEngineerUnlockConfig;

    bool init() override;

    void parseFomations(JsonView json);
    // Takes the arguments of a request that the server has confirmed.
    void joinFormation(JsonView args);
    // The "gundamFormation" data of the same reply brings the new line-up.
    void changeFormation(JsonView) {}
    void updateLockStatusByLv(unsigned playerLevel);
    void updateLockStatus(bool notify);

    unsigned getPositionsCount() const { return m_positions.size(); }
    unsigned getUnlockedPositionsCount() const { return m_unlocked.size(); }
    Position* getPosInfoByIndex(unsigned index) const { return m_positions.at(index); }
    Position* getUnlockedPosInfoByIndex(unsigned index) const { return m_unlocked.at(index); }
    Position* getPosInfoById(unsigned pos) const { return m_positions.at(pos - 1); }
    Position* getPosInfoByWid(unsigned wid) const;
    bool isEgineerBattle(unsigned wid) const { return getPosInfoByWid(wid); }

    Unlock* getUnlockConfig(unsigned slot) const { return m_unlocks.at(slot); }
    // A slot without a row is open from the start.
    unsigned getUnlockLevel(unsigned slot) const;
    bool isPosUnlock(unsigned slot, unsigned playerLevel) const { return playerLevel >= getUnlockLevel(slot); }
    bool isGundamOpen() const { return isPosUnlock(1, m_playerLevel); }

private:
    DictionaryOf<Unlock> m_unlocks;
    ArrayOf<Position> m_positions, m_unlocked;
    unsigned m_playerLevel = 0;
};
