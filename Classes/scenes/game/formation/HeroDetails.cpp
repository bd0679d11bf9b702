/*
 * Fills the panel under a hero page from plain values and lookups that the caller supplies, so one
 * panel serves the player's line-up and another's. bind must run first, since the show methods
 * work on the bound members. For a place without a hero showEmpty does it all; otherwise the
 * caller combines showStats, showSkills and showGear and sets the gundam box and the fates itself.
 */
#include "scenes/game/formation/HeroDetails.h"

#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "scenes/game/common/gui/AlchemyBox.h"
#include "scenes/game/common/gui/EquipBox.h"
#include "scenes/game/common/gui/GundamBox.h"
#include "scenes/game/common/gui/SkillBox.h"

void HeroDetails::bind(LayoutBinder& layout) {
    layout.member("m_pAttack", m_pAttack);
    layout.member("m_pSpeed", m_pSpeed);
    layout.member("m_pDefence", m_pDefence);
    layout.member("m_pHp", m_pHp);
    layout.member("m_pTotalPrice", m_pTotalPrice);
    layout.member("m_pSkillBox", m_pSkillBox);
    layout.member("m_pSkillBoxSP", m_pSkillBoxSP);
    layout.member("m_pBoxGundam", m_pBoxGundam);
    boxes.bind(layout);
    fates.bind(layout);
}

void HeroDetails::showEmpty(std::uint64_t totalPower, bool operable) {
    showStats({}, totalPower);
    for (SkillBox* box : {m_pSkillBox.get(), m_pSkillBoxSP.get()}) {
        box->reset();
        // A tag left from the hero shown before would still name that hero's skill.
        box->getTouchMenu()->setTag(0);
    }
    boxes.clear();
    fates.show(nullptr, {});
    m_pBoxGundam->setData(nullptr, operable);
}

void HeroDetails::showStats(const Stats& stats, std::uint64_t totalPower) {
    m_pAttack->setString(std::to_string(stats.attack));
    m_pDefence->setString(std::to_string(stats.defence));
    m_pHp->setString(std::to_string(stats.hp));
    m_pSpeed->setString(std::to_string(stats.speed));
    m_pTotalPrice->setString(std::to_string(totalPower));
}

void HeroDetails::showSkills(skill::Skill* own, signed char ownLevel, skill::Skill* combined, signed char combinedLevel,
                             unsigned ownId, unsigned combinedId) {
    m_pSkillBox->updateView(own, ownLevel);
    // The tag follows the skill found and not the id alone: id 12 without a skill gives tag 0.
    m_pSkillBox->getTouchMenu()->setTag(own ? int(ownId) : 0);
    m_pSkillBoxSP->updateView(combined, combinedLevel);
    m_pSkillBoxSP->getTouchMenu()->setTag(combined ? int(combinedId) : 0);
}

namespace {

// Stops at the first piece of the type that is not worn; a bag without such pieces gives false.
bool hasSpare(equip::EquipType type) {
    ArrayOf<equip::EquipCurInfo> pieces;
    models()->getEquipModel()->getEquipListByTypeIgnoreID(type, 0, pieces);
    for (const equip::EquipCurInfo* piece : pieces) {
        if (!piece->isEquiped()) return true;
    }
    return false;
}

}  // namespace

void HeroDetails::showGear(unsigned wid, const std::function<equip::EquipCurInfo*(equip::EquipType)>& piece,
                           const std::function<alchemy::AlchemyCurInfo*(unsigned slot)>& pill) {
    for (unsigned i = 0; i < GearBoxes::kBoxes; ++i) {
        // Boxes count from 0, types and pill slots from 1, so box 0 takes type 1 and slot 1.
        EquipBox* equip = boxes.equip(i);
        // An empty box points at the bag only when the bag holds a piece that nobody wears for it.
        equip->setShowDianjiTip(boxes.isOperable() && hasSpare(equip::EquipType(i + 1)));
        // Emptied first, or a position without this type would keep the last hero's piece. The
        // pill box below follows the same order.
        equip->reset();
        if (equip::EquipCurInfo* worn = piece(equip::EquipType(i + 1))) equip->setEquipInfo(worn, wid);
        AlchemyBox* box = boxes.pill(i);
        box->reset();
        if (alchemy::AlchemyCurInfo* worn = pill(i + 1)) box->setAlchemyInfo(worn, wid);
    }
}
