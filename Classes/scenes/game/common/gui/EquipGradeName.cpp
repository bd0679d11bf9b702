/*
 * Gives the gui an equipment name tag. `bind` ties the layout's nodes to the members, and
 * `setInfo` writes through them, so the layout must be bound before it is called.
 */
#include "scenes/game/common/gui/EquipGradeName.h"

#include "components/LayoutWidget.h"

namespace {

const LayoutWidget<EquipGradeName> kWidget{"EquipGradeName", "ui/ccb/common/equipGradeName"};

}  // namespace

void EquipGradeName::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
}

void EquipGradeName::setInfo(const std::string& name, std::uint16_t level, engine::Color3B color) {
    m_pName->setString(name);
    m_pLevel->setString(std::to_string(level));
    m_pGrade->setColor(color);
}
