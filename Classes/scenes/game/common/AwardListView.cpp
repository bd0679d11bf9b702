/*
 * Builds the popup for several awards on top of the shared list base. The base init calls
 * addChildrenBeforeList, which loads the layout holding the effect node, so the animation can go
 * in only after that init succeeds.
 */
#include "scenes/game/common/AwardListView.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "scenes/game/common/gui/Holder.h"

bool AwardListView::init(engine::Array* awards) {
    if (!awards || !BaseAwardListView::init(awards)) return false;
    fillHolder(m_pEffectNode, resources()->getUIAnimate("rewardmulti"));
    return true;
}

void AwardListView::bind(LayoutBinder& layout) {
    BaseAwardListView::bind(layout);
    m_buttons.bind(layout);
    layout.member("m_pEffectNode", m_pEffectNode);
}

bool AwardListView::addChildrenBeforeList() {
    if (!addLayout("ui/ccb/common/reward/rewardMulti")) return false;
    m_buttons.connect(this);
    return true;
}
