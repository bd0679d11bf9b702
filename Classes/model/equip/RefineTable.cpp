/*
 * Converts between total refine experience and refine levels. Rows hold running totals, so the
 * walks subtract the row before and need ascending levels.
 */
#include "model/equip/RefineTable.h"

namespace equip {

unsigned RefineTable::step(unsigned level, int grade) const {
    unsigned previous = 0;
    for (EquipRefineExpInfo* row : m_rows) {
        // With totals of 100 and 250 for levels 1 and 2, the step from level 1 costs 150. At the
        // top the last step is repeated.
        if (row->getLevel() == std::min(level + 1, kMaxLevel)) return row->getExp(grade) - previous;
        previous = row->getExp(grade);
    }
    return 0;
}

unsigned RefineTable::inside(unsigned exp, int grade) const {
    unsigned previous = 0;
    for (EquipRefineExpInfo* row : m_rows) {
        const unsigned total = row->getExp(grade);
        // With those totals, 180 leaves 80 inside the step; surplus at the top is cut off.
        if (exp < total || row->getLevel() == kMaxLevel) return std::min(exp, total) - previous;
        previous = total;
    }
    return 0;
}

unsigned RefineTable::level(unsigned exp, int grade) const {
    if (!EquipRefineExpInfo::hasColumn(grade)) return 0;
    for (EquipRefineExpInfo* row : m_rows) {
        // The first total not yet reached belongs to the next level; the max keeps a row of level
        // 0 from wrapping around.
        if (exp < row->getExp(grade)) return std::max(row->getLevel(), 1u) - 1;
        if (exp == row->getExp(grade) || row->getLevel() == kMaxLevel) return row->getLevel();
    }
    return 0;
}

bool RefineTable::isAtTop(unsigned exp, int grade) const {
    EquipRefineExpInfo* top = m_rows.find([](EquipRefineExpInfo* row) { return row->getLevel() == kMaxLevel; });
    return top && EquipRefineExpInfo::hasColumn(grade) && exp >= top->getExp(grade);
}

}  // namespace equip
