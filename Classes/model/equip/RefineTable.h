#pragma once

#include "model/equip/EquipTables.h"

namespace equip {

// Refine levels by total experience. Everything reads 0 for a grade that cannot be refined.
class RefineTable {
public:
    static constexpr unsigned kMaxLevel = 10;

    void load(const std::string& table) { m_rows = readRecords<EquipRefineExpInfo>(table); }

    // The experience from this level to the next; at the top, that of the last step.
    unsigned step(unsigned level, int grade) const;
    // The part of `exp` that was gathered inside its level.
    unsigned inside(unsigned exp, int grade) const;
    unsigned level(unsigned exp, int grade) const;
    bool isAtTop(unsigned exp, int grade) const;

private:
    ArrayOf<EquipRefineExpInfo> m_rows;
};

}  // namespace equip
