/*
 * Puts pill records into widgets: stats, names, wearers and the full row that the lists share. A
 * pill holds only a position id, so its wearer is found in steps, from the position to the warrior
 * id, then to the warrior's record and its name. AlchemyRowLook watches its pill with refresh as
 * the handler, which rewrites the whole row from the record and ends with updateCellView, where a
 * subclass adds its own part.
 */
#include "scenes/game/alchemy/AlchemyLook.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/formation/FormationModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/equip/EquipLook.h"
#include "utils/Lang.h"

namespace alchemy {

namespace {

AlchemyModel* pills() { return models()->getAlchemyModel(); }

// Null stands for no pill, a pill that is not worn, or a position that the formation model does
// not find, so callers need only one check.
formation::PositionInfo* positionOf(const AlchemyCurInfo* pill) {
    return pill && pill->isEquiped() ? models()->getFormationModel()->getPositionInfoById(pill->getPid()) : nullptr;
}

}  // namespace

std::string statText(AlchemyPropType type, unsigned value) {
    // Relies on the order of the enum: types from kAlchemyPropDodge on are percentages, so 5 gives
    // "+5" for kAlchemyPropAttack but "+5%" for kAlchemyPropDodge.
    return fmt::format("+{}{}", value, type >= kAlchemyPropDodge ? "%" : "");
}

void showStat(EquipPropertyType* icon, engine::Label* value, AlchemyPropType type, unsigned amount) {
    // A type below kAlchemyPropAttack, or kAlchemyPropTotal itself, means no stat; both widgets
    // are then hidden and their old content is left as it was.
    const bool shown = type >= kAlchemyPropAttack && type < kAlchemyPropTotal;
    if (icon) icon->setVisible(shown);
    if (value) value->setVisible(shown);
    if (!shown) return;
    if (icon) icon->setAlchemyType(type);
    if (value) value->setString(statText(type, amount));
}

void fillName(EquipGradeName* name, const AlchemyCurInfo* pill) {
    if (!name || !pill || !pill->getBaseInfo()) return;
    name->setInfo(pill->getBaseInfo()->getAlchemyName(), std::uint16_t(pill->getLevel()),
                  pills()->getAlchemyColorByGrade(pill->getBaseInfo()->getAlchemyGrade()));
}

std::string wearerName(const AlchemyCurInfo* pill) {
    const formation::PositionInfo* position = positionOf(pill);
    const warrior::WarriorCurInfo* hero =
        position ? models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid) : nullptr;
    // A break at any step of the chain gives an empty name rather than an error.
    return hero && hero->getBaseInfo() ? hero->getBaseInfo()->getWarriorName() : "";
}

bool hasPosition(const AlchemyCurInfo* pill) { return positionOf(pill) != nullptr; }

void AlchemyRowLook::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pGradeBg", m_pGradeBg);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pEquiped", m_pEquiped);
    layout.member("m_pUnEquip", m_pUnEquip);
    layout.member("m_pEquipedOn", m_pEquipedOn);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pEquipPropertyType1", m_pEquipPropertyType1);
    layout.member("m_pProperty1", m_pProperty1);
}

// The wearer's name is written for every pill, so that a reused row never keeps the last one's.
void AlchemyRowLook::refresh() {
    const AlchemyCurInfo* pill = m_pill;
    // Without a configuration the row keeps what it showed before, and updateCellView is not
    // called.
    if (!pill || !pill->getBaseInfo()) return prompts::tip(localText(errorKey()));
    const AlchemyBaseInfo* base = pill->getBaseInfo();
    const engine::Color3B colour = pills()->getAlchemyColorByGrade(base->getAlchemyGrade());
    m_pName->setString(base->getAlchemyName());
    fillHolder(m_pContainer, resources()->getAlchemyIcon50P(base->getResId()));
    m_pLevel->setString(fmt::format("{}", pill->getLevel()));
    m_pGrade->setColor(colour);
    m_pGradeBg->setColor(colour);

    // A worn pill whose position is gone counts as worn where m_wornByPosition is set, and as
    // unworn elsewhere.
    const bool worn = pill->isEquiped() && (m_wornByPosition || hasPosition(pill));
    m_pEquiped->setVisible(worn);
    m_pUnEquip->setVisible(!worn);
    m_pEquipedOn->setString(wearerName(pill));

    // Both start as no stat, so a slot that getAlchemyProp leaves alone is hidden by showStat.
    AlchemyPropType first = kAlchemyPropTotal, second = kAlchemyPropTotal;
    unsigned firstValue = 0, secondValue = 0;
    pills()->getAlchemyProp(pill, first, firstValue, second, secondValue);
    showStat(m_pEquipPropertyType, m_pProperty, first, firstValue);
    showStat(m_pEquipPropertyType1, m_pProperty1, second, secondValue);
    updateCellView();
}

}  // namespace alchemy
