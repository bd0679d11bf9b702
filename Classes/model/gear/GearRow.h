#pragma once

#include "model/RowRecord.h"

// The columns that the tables of equipment and of pills have in common.
class GearRow : public ParsedRow {
public:
    // Stats are numbered attack, defence, hit points, speed, dodge, critical, block; the first three grow.
    static constexpr int kGrowingStats = 3, kStats = 7;

    using ParsedRow::ParsedRow;

    int getType() const { return intAt(1); }
    int getGrade() const { return intAt(2); }
    const std::string& getName() const { return textAt(3); }
    unsigned getHp() const { return unsignedAt(5); }
    unsigned getAttack() const { return unsignedAt(6); }
    unsigned getDefence() const { return unsignedAt(7); }
    unsigned getSpeed() const { return unsignedAt(8); }
    unsigned getDodgeRate() const { return unsignedAt(9); }
    unsigned getCriticalRate() const { return unsignedAt(10); }
    unsigned getBlockRate() const { return unsignedAt(11); }
    bool isNeedShowGradeColor() const { return getGrade() != 0; }

    // 0 for a number that is no stat.
    unsigned getStat(int stat) const {
        constexpr unsigned kColumns[kStats] = {6, 7, 5, 8, 9, 10, 11};
        return stat >= 0 && stat < kStats ? unsignedAt(kColumns[stat]) : 0;
    }

    // The first stat from `first` up to but not including `end` that is not 0; `end` when there is none.
    int firstStat(int first, int end) const {
        while (first < end && getStat(first) == 0) ++first;
        return first;
    }
};
