/*
 * Shows the result for one piece in a popup whose single layout holds two titles and three stat
 * rows. init loads the layout with the smriti title showing, and isAdvance swaps it for the other.
 * setEquip then draws the piece and picks which rows apply, so it has to run after init has bound
 * the members.
 */
#include "scenes/game/equip/EquipSmritiOKPopup.h"

#include <fmt/format.h>

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/equip/EquipLook.h"

using namespace equip;

bool EquipSmritiOKPopup::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/equip/equipSmritiSettle")) return false;
    m_pSmriti->setVisible(true);
    m_pAdvance->setVisible(false);
    return true;
}

void EquipSmritiOKPopup::bind(LayoutBinder& layout) {
    layout.member("m_pImg", m_pImg);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pEquipUpLevel", m_pEquipUpLevel);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pSmriti", m_pSmriti);
    layout.member("m_pAdvance", m_pAdvance);
    layout.member("m_prop", m_prop);
    layout.member("m_prop1", m_prop1);
    // The layout counts rows from 1 and the arrays from 0: row 0 takes m_pProperty1 and
    // m_pEquipPropertyType1.
    for (unsigned row = 0; row < m_properties.size(); ++row) {
        layout.member(fmt::format("m_pProperty{}", row + 1), m_properties[row]);
        layout.member(fmt::format("m_pEquipPropertyType{}", row + 1), m_icons[row]);
    }
    layout.menu("menuCallBack", {this, &EquipSmritiOKPopup::closePopup});
}

void EquipSmritiOKPopup::isAdvance() {
    m_pSmriti->setVisible(false);
    m_pAdvance->setVisible(true);
}

void EquipSmritiOKPopup::setEquip(EquipCurInfo* piece) {
    if (!piece || !piece->getBaseInfo()) return;
    const EquipBaseInfo* base = piece->getBaseInfo();
    fillHolder(m_pEffectNode, resources()->getUIAnimate("trans"));
    fillName(m_pEquipGradeName, piece);
    fillHolder(m_pContainer, resources()->getEquipIcon(piece->getEquipId()));
    fillHolder(m_pEquipUpLevel, resources()->getUpLevel(std::int8_t(piece->getRefineLevel())));
    // Common starting state for both branches below: the second row and the treasure nodes are
    // hidden here, and the treasure branch turns them back on.
    m_icons[1]->setVisible(false);
    m_properties[1]->setVisible(false);
    m_properties[2]->setVisible(true);
    for (engine::Node* node : {m_pImg.get(), m_prop.get(), m_prop1.get()}) node->setVisible(false);

    EquipModel* model = models()->getEquipModel();
    const auto put = [&](unsigned row, int prop, const char* suffix) {
        m_icons[row]->setEquipType(EquipPropType(prop));
        m_properties[row]->setString(statText(model->computeEquipInfo(piece, EquipPropType(prop), false), suffix));
    };
    if (!base->isTreasure()) {
        // A piece outside this range of types has no main stat to ask for, so row 0 keeps what it
        // had.
        if (base->getEquipType() != kEquipTypeALL && base->getEquipType() < kEquipTypeTreasure)
            put(0, mainStat(base->getEquipType()), "");
        m_properties[2]->setVisible(false);
        m_icons[2]->setVisible(false);
        return;
    }
    for (engine::Node* node : {m_prop.get(), m_prop1.get(), m_pImg.get()}) node->setVisible(true);
    m_icons[1]->setVisible(true);
    m_properties[1]->setVisible(true);
    put(2, kEquipPropForce, "");
    // Getting the upper bound back counts as finding no stat in the range, and the row is then
    // skipped.
    const int main = base->firstStat(kEquipPropAttack, kEquipPropSpeed);
    if (main != kEquipPropSpeed) put(0, main, "");
    const int second = base->firstStat(kEquipPropSpeed, kEquipPropForce);
    // Speed is a plain number; a stat found after it and before force is written as a percentage.
    if (second != kEquipPropForce) put(1, second, second == kEquipPropSpeed ? "" : "%");
}
