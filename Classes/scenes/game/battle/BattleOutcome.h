#pragma once

#include <vector>

#include "model/battle/BattleInfo.h"

namespace battle {

struct Skill;

// Where one unit stands once every action of the record has been played.
struct UnitOutcome {
    std::uint8_t id;
    long long hp;
    bool shown;
};

// The amounts of a damage split into the presentation's hits; none for a presentation without hits.
std::vector<unsigned> splitDamage(unsigned damage, const Skill& presentation);

// The end of the replay as the battle scene plays it: actions that it skips change nothing here either.
std::vector<UnitOutcome> outcomeOf(const BattleInfo& battle);

}  // namespace battle
