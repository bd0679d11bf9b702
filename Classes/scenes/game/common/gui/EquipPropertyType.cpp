/*
 * Picks one stat icon out of a row bound from numbered layout names. Both setters go through
 * `show`, differing only in how many icons they touch.
 */
#include "scenes/game/common/gui/EquipPropertyType.h"

#include "components/LayoutWidget.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<EquipPropertyType> kWidget{"EquipPropertyType", "ui/ccb/common/equipPropertyType"};

// The index of the force icon doubles as the number of icons before it.
constexpr std::size_t kPillStats = equip::kEquipPropForce;

}  // namespace

void EquipPropertyType::bind(LayoutBinder& layout) { layout.members("m_pPropertyType{}", m_icons); }

void EquipPropertyType::setEquipType(equip::EquipPropType type) { show(type, m_icons.size()); }

void EquipPropertyType::setAlchemyType(alchemy::AlchemyPropType type) { show(type, kPillStats); }

void EquipPropertyType::show(int type, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) showIf(m_icons[i], int(i) == type);
}
