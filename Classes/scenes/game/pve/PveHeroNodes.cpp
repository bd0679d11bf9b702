/*
 * Small layout-backed nodes for the hero trials: a condition pip and a reward box, each switching
 * between two looks by visibility.
 */
#include "scenes/game/pve/PveHeroNodes.h"

#include "components/LayoutWidget.h"
#include "model/config/ConfigModel.h"

namespace {

const LayoutWidget<PveHeroCondition> kCondition{"PveHeroCondition", "ui/ccb/pve/pveHeroConditionPip"};
const LayoutWidget<PveHeroBox> kBox{"PveHeroBox", "ui/ccb/pve/pveHeroBox"};

}  // namespace

void PveHeroCondition::bind(LayoutBinder& layout) {
    layout.member("m_pNormal", m_pNormal);
    layout.member("m_pDisabled", m_pDisabled);
}

void PveHeroCondition::setIsComplete(bool done) {
    m_pNormal->setVisible(done);
    m_pDisabled->setVisible(!done);
}

void PveHeroBox::bind(LayoutBinder& layout) {
    layout.member("m_pCount", m_pCount);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pFree", m_pFree);
    layout.member("m_pBoxBtn", m_pBoxBtn);
}

// The price is written on free draws too, since the switch changes only visibility. It comes from
// the configuration on each call.
void PveHeroBox::isFree(bool free) {
    m_pCost->setVisible(!free);
    m_pFree->setVisible(free);
    m_pCount->setString(std::to_string(configUInt("HERO_GET_REWARD_COST")));
}
