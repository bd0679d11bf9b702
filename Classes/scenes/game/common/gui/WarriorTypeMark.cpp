/*
 * Lights the mark whose location constant equals the number passed to show(), and hides both when
 * neither matches. A hero gives its location, a star its type, so the star types have to share the
 * numbering of the hero locations.
 */
#include "scenes/game/common/gui/WarriorTypeMark.h"

#include "components/LayoutWidget.h"
#include "model/warrior/WarriorTables.h"

namespace {

const LayoutWidget<WarriorTypeMark> kWidget{"WarriorTypeMark", "ui/ccb/common/warriorTypeMark"};

}  // namespace

void WarriorTypeMark::bind(LayoutBinder& layout) {
    layout.member("m_pT", m_pT);
    layout.member("m_pDPS", m_pDPS);
}

void WarriorTypeMark::setWarriorInfo(const warrior::WarriorBaseInfo* base) { show(base ? base->getLocation() : 0); }

void WarriorTypeMark::setStarInfo(stars::StarPType type) { show(type); }

void WarriorTypeMark::show(int location) {
    if (!m_pT || !m_pDPS) return;  // made without its layout
    m_pT->setVisible(location == warrior::kLocationTypeT);
    m_pDPS->setVisible(location == warrior::kLocationTypeDPS);
}
