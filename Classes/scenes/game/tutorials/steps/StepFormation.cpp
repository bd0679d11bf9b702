#include "scenes/game/tutorials/steps/StepFormation.h"

#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/tutorials/TutorialModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/formation/Formation.h"

namespace {

// The hero who answered the player's call: the first starting hero whom he owns; 0 for none.
unsigned firstHero() {
    TutorialModel* tutorials = models()->getTutorialModel();
    for (unsigned i = 0; tutorial::WarriorInfo* info = tutorials->getWarriorInfoByIndex(i); ++i) {
        if (models()->getWarriorModel()->getWarriorCurInfoByWID(info->getID())) return info->getID();
    }
    return 0;
}

// Of the first hero. A player who owns none gets the page of the others.
unsigned heroVariant() {
    warrior::WarriorBaseInfo* base = models()->getWarriorModel()->getWarriorBaseByWID(firstHero());
    return base && base->getLocation() == warrior::kLocationTypeDPS ? 1 : 2;
}

bool firstHeroIsArmed() {
    formation::PositionInfo* place = models()->getFormationModel()->getPositionInfoByWid(firstHero());
    return place && models()->getEquipModel()->getEquipedEquipByIdAndType(place->id, equip::kEquipTypeWeapon);
}

}  // namespace

void StepFormation::loadUI() {
    if (hasLayout(pageLayout(pageKey(m_page)))) return StepEnForce::loadUI();
    const std::string key = fmt::format("{}{}", pageKey(m_page), heroVariant());
    addPointingPage(pageLayout(key), key);
}

// A player who handed the weapon over and closed the game before the step's last page comes back with the step to do
// again, whose pages would ask him for an empty box: the step is over, and the next begins where the game opens.
void StepEquip::trigger() {
    if (firstHeroIsArmed()) return finishUnseen();
    if (!dynamic_cast<Formation*>(game()->getFocusLayer())) {
        game()->NavigateTo(navigation::kNavChangeFormation);
    } else if (game()->getNavigationType() == navigation::kNavFormation && m_page == 0) {
        m_page = 1;  // the party's tab, to which the first page points, is the one on show
    }
    StepEnForce::trigger();
}
