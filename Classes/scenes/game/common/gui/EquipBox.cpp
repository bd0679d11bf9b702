/*
 * Draws an equipment slot from an owned piece or a configuration row, and shows the empty look
 * when it gets neither. The overload for an owned piece runs the one for the row first, which
 * writes neutral values, then replaces them with the piece's advance, level and refinement. At
 * most one hint follows, chosen by the helpers that ask the equipment, hero and user models. Slot
 * type, user level and flags are only stored by their setters, so they must be set before filling
 * or resetting.
 */
#include "scenes/game/common/gui/EquipBox.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipCurInfo.h"
#include "model/equip/EquipModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<EquipBox> kWidget{"EquipBox", "ui/ccb/common/equipBox"};

// Whether one of the hero's fates names equipment of which a spare piece, worn by nobody, would suit this slot at
// least as well. A spare of the piece's own kind must be of a higher grade.
bool hasBetterFate(const equip::EquipCurInfo* piece, unsigned warriorId) {
    // Stops at the first spare that settles the question. For a worn piece of grade 3, a spare of
    // grade 2 is skipped, one of grade 3 is enough if it is of another kind, and one of the same
    // kind needs grade 4.
    EquipModel* equipment = models()->getEquipModel();
    const unsigned ownResId = equipment->getResIDByID(piece->getEquipId());
    ArrayOf<warrior::FateInfo> fates;
    models()->getWarriorModel()->getWarriorFatesByWID(warriorId, fates);
    for (const warrior::FateInfo* fate : fates) {
        const ArrayOf<equip::EquipCurInfo> spares = equipment->getEquipCurInfosByResId(fate->equipResId);
        const bool sameKind = fate->equipResId == ownResId;
        for (const equip::EquipCurInfo* spare : spares) {
            // A pid of 0 marks a spare that nobody wears. Equal grade passes this test, which is
            // why the same kind needs the stricter one below.
            if (spare->getPid() != 0 || spare->getSlot() != piece->getSlot() || spare->getGrade() < piece->getGrade())
                continue;
            if (!sameKind || spare->getGrade() > piece->getGrade()) return true;
            break;
        }
    }
    return false;
}

bool canEnhance(const equip::EquipCurInfo* piece) {
    if (!piece->isCanEnhance()) return false;
    // Only treasures wait for a player level, and reaching it exactly is enough; the other slots
    // pass on the piece's own answer.
    return piece->getSlot() != equip::kEquipTypeTreasure ||
           player()->getUserLv() >= configUInt("STENGE_EQUIP_TREASURE_LV");
}

bool canRefine(const equip::EquipCurInfo* piece) {
    // The level is checked before the model is asked, so a piece at the maximum never shows the
    // refine mark.
    return piece->isCanRefine() && piece->getRefineLevel() < EquipModel::getRefineMaxLevel() &&
           models()->getEquipModel()->getEquipRefineIsCanUpLevel(piece);
}

}  // namespace

void EquipBox::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTouchEvent", m_pTouchEvent);
    layout.member("m_pName", m_pName);
    layout.member("m_pNameCenter", m_pNameCenter);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pNameBg", m_pNameBg);
    layout.member("m_pEquipGrade", m_pEquipGrade);
    layout.member("m_pEquipUpLevel", m_pEquipUpLevel);
    layout.member("m_pCurUpLevel", m_pCurUpLevel);
    layout.member("m_pCanEnhance", m_pCanEnhance);
    layout.member("m_pCanChange", m_pCanChange);
    layout.member("m_pCanRefine", m_pCanRefine);
    layout.member("m_pDianjiTip", m_pDianjiTip);
    layout.member("m_pEquipTypeWeapon", m_pEquipTypeWeapon);
    layout.member("m_pEquipTypeEquip", m_pEquipTypeEquip);
    layout.member("m_pEquipTypeJewelry", m_pEquipTypeJewelry);
    layout.member("m_pEquipTypeBook", m_pEquipTypeBook);
    layout.member("m_pTip", m_pTip);
}

void EquipBox::reset() {
    // The container stands for the whole layout: while it is null the other nodes are taken to be
    // unbound too, and touching them would crash.
    if (!m_pContainer) return;  // made without its layout
    m_piece = nullptr;
    showAll({m_pGrade, m_pContainer, m_pName, m_pNameCenter, m_pLevel, m_pNameBg, m_pCanEnhance, m_pCanChange,
             m_pCanRefine, m_pEquipGrade, m_pEquipUpLevel, m_pCurUpLevel, m_pTip},
            false);
    m_pDianjiTip->setVisible(m_showDianjiTip);
    // The empty slot shows the type given to setEquipType, which by itself redraws nothing.
    showTypeMark(m_slotType);
}

// Type 0 and unknown types show no mark.
void EquipBox::showTypeMark(int type) {
    m_pEquipTypeWeapon->setVisible(type == equip::kEquipTypeWeapon);
    m_pEquipTypeEquip->setVisible(type == equip::kEquipTypeArmor);
    m_pEquipTypeJewelry->setVisible(type == equip::kEquipTypeOrnament);
    m_pEquipTypeBook->setVisible(type == equip::kEquipTypeTreasure);
}

void EquipBox::setEquipInfo(const equip::EquipBaseInfo* base) {
    if (!m_pContainer) return;
    // Emptied before the null check, so pictures do not stack over repeated fills and an emptied
    // slot keeps no old icon.
    m_pContainer->removeAllChildren();
    if (!base) return reset();
    m_pDianjiTip->setVisible(false);
    showTypeMark(equip::kEquipTypeALL);
    m_pTip->setVisible(true);
    m_pNameBg->setVisible(true);

    const engine::Color3B color = models()->getEquipModel()->getEquipColorByGrade(base->getEquipGrade());
    m_pGrade->setVisible(true);
    m_pGrade->setColor(color);
    m_pContainer->setVisible(true);
    m_pContainer->addChild(resources()->getEquipIcon50P(base->getEquipId()));
    m_pName->setString(base->getEquipName());
    // Both labels get the name, so showAdvanceName only has to switch which one is seen, and may
    // be called again with another answer.
    m_pNameCenter->setString(base->getEquipName());
    // A row has no advance state, so the player's level decides here. With the default level of 0
    // the name is centred unless the configured level is 0 too.
    showAdvanceName(m_userLevel >= configUInt("EQUIP_ADVANCE_LV"));

    m_pLevel->setVisible(true);
    m_pLevel->setString("0");
    m_pEquipGrade->setVisible(true);
    m_pEquipGrade->setColor(color);
    m_pEquipUpLevel->setVisible(true);
    // Level 0 and this picture are defaults for a row; an owned piece overwrites both after this
    // call.
    fillHolder(m_pEquipUpLevel, resources()->getUpLevel(0));
}

// The advance badge takes the place beside the name; without it the name is centred.
void EquipBox::showAdvanceName(bool advanced) {
    m_pNameCenter->setVisible(!advanced);
    m_pName->setVisible(advanced);
    m_pCurUpLevel->setVisible(advanced);
}

void EquipBox::preloadPictures(const equip::EquipCurInfo* piece) {
    const equip::EquipBaseInfo* base = piece ? piece->getBaseInfo() : nullptr;
    if (!base) return;
    // These are the same getters, with the same casts, that setEquipInfo uses to show an owned
    // piece.
    resources()->preload(&ResourceManager::getEquipIcon50P, base->getEquipId());
    resources()->preload(&ResourceManager::getAdvanceLevel, static_cast<std::int8_t>(piece->getAdvance()));
    resources()->preload(&ResourceManager::getUpLevel, static_cast<std::int8_t>(piece->getRefineLevel()));
}

void EquipBox::setEquipInfo(equip::EquipCurInfo* piece, unsigned warriorId) {
    if (!m_pContainer) return;
    // Stored before the null check; with no piece, reset clears it again and shows the empty slot.
    m_piece = piece;
    if (!piece) return reset();
    // Must come before the lines below, since it writes the defaults for name, level and
    // refinement that they replace.
    setEquipInfo(piece->getBaseInfo());
    fillHolder(m_pCurUpLevel, resources()->getAdvanceLevel(static_cast<std::int8_t>(piece->getAdvance())));
    // Replaces the choice made from the player's level with what the piece itself reports.
    showAdvanceName(piece->isCanAdvance());
    m_pLevel->setString(std::to_string(piece->getLevel()));
    showMarks(piece, warriorId);
    fillHolder(m_pEquipUpLevel, resources()->getUpLevel(static_cast<std::int8_t>(piece->getRefineLevel())));
}

// At most one mark, the first that applies.
void EquipBox::showMarks(const equip::EquipCurInfo* piece, unsigned warriorId) {
    // With the flag off all three marks are hidden and none of the checks run. Otherwise change
    // wins over enhance and enhance over refine, so a piece that could be both enhanced and
    // refined shows only enhance. Each call sets all three nodes, which clears a mark left by the
    // previous piece.
    const bool change = m_showCanEnhance && hasBetterFate(piece, warriorId);
    const bool enhance = m_showCanEnhance && !change && canEnhance(piece);
    m_pCanChange->setVisible(change);
    m_pCanEnhance->setVisible(enhance);
    m_pCanRefine->setVisible(m_showCanEnhance && !change && !enhance && canRefine(piece));
}
