#include "scenes/game/tutorials/steps/StepFormation.h"

#include "model/DataManager.h"
#include "model/tutorials/TutorialModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/formation/Formation.h"

namespace {

// Of the first starting hero whom the player owns. A player who owns none gets the page of the others.
unsigned heroVariant() {
    TutorialModel* tutorials = models()->getTutorialModel();
    WarriorModel* heroes = models()->getWarriorModel();
    for (unsigned i = 0; tutorial::WarriorInfo* info = tutorials->getWarriorInfoByIndex(i); ++i) {
        if (!heroes->getWarriorCurInfoByWID(info->getID())) continue;
        warrior::WarriorBaseInfo* base = heroes->getWarriorBaseByWID(info->getID());
        return base && base->getLocation() == warrior::kLocationTypeDPS ? 1 : 2;
    }
    return 2;
}

}  // namespace

void StepFormation::loadUI() {
    if (hasLayout(pageLayout(pageKey(m_page)))) return StepEnForce::loadUI();
    const std::string key = fmt::format("{}{}", pageKey(m_page), heroVariant());
    addPointingPage(pageLayout(key), key);
}

void StepEquip::trigger() {
    if (!dynamic_cast<Formation*>(game()->getFocusLayer())) {
        game()->NavigateTo(navigation::kNavChangeFormation);
    } else if (game()->getNavigationType() == navigation::kNavFormation && m_page == 0) {
        m_page = 1;  // the party's tab, to which the first page points, is the one on show
    }
    StepEnForce::trigger();
}
