#pragma once

#include "components/LayoutOwner.h"
#include "model/stars/StarInfo.h"

class StarPropertyType;
class WarriorTypeMark;

// The card of a star in a list row, as the picker, the scattering and the bag show it: icon, grade, name, level,
// power, side and stats, with one line of stats or two.
struct StarCard {
    void bind(LayoutBinder& layout);
    // The star has its kind.
    void show(const stars::StarCurInfo* star);

    RefPtr<engine::Label> name, cost, level, mainStat, addedStat, onlyStat;
    RefPtr<engine::Node> icon, grade, gradeBar, oneStat, twoStats, quality;
    RefPtr<StarPropertyType> mainType, addedType, onlyType;
    RefPtr<WarriorTypeMark> side;
};
