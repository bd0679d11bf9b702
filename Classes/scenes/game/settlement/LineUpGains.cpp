/*
 * Fills the line-up heads of a result screen from the present formation and the run's gains. The
 * heads must be bound before showLineUpGains reads them.
 */
#include "scenes/game/settlement/LineUpGains.h"

#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/settlement/SettlementInfo.h"
#include "model/warrior/WarriorModel.h"

void bindLineUpHeads(LayoutBinder& layout, LineUpHeads& heads) { layout.members("m_pWarrior{}Node", heads, 1); }

void showLineUpGains(LineUpHeads& heads, const settlement::StageSettlement& gains) {
    FormationModel* lineUp = models()->getFormationModel();
    for (unsigned i = 0; i < heads.size(); ++i) {
        formation::PositionInfo* place = lineUp->getPositionInfoByIndex(i);
        warrior::WarriorCurInfo* hero =
            place && place->wid ? models()->getWarriorModel()->getWarriorCurInfoByWID(place->wid) : nullptr;
        // A null entry counts as no level-up, just like an empty position.
        engine::Bool* leveled = hero ? gains.levelUps.at(hero->getWid()) : nullptr;
        // A position that the formation does not return is passed on as -1.
        const int position = place ? static_cast<int>(place->pid) : -1;
        heads[i]->updateView(hero, hero ? gains.wExp : 0, leveled && leveled->getValue(), position);
    }
}
