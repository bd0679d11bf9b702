#pragma once

#include <array>

#include "scenes/game/common/gui/WarriorHeadMid.h"

namespace settlement {
struct StageSettlement;
}

// The heads of the nine line-up positions after a run, bound as "m_pWarrior1Node" to "m_pWarrior9Node".
using LineUpHeads = std::array<RefPtr<WarriorHeadMid>, 9>;

void bindLineUpHeads(LayoutBinder& layout, LineUpHeads& heads);

// Each hero of the line-up with the experience it gained and whether it levelled up; each empty position open or
// locked until its level.
void showLineUpGains(LineUpHeads& heads, const settlement::StageSettlement& gains);
