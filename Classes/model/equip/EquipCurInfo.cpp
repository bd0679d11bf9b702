/*
 * Builds a piece from its configuration row or fills one from JSON, and derives from level and
 * grade what may be done with it. The static makers set only the kind and its row, which leaves a
 * preview at level 1.
 */
#include "model/equip/EquipCurInfo.h"

#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/gear/Growth.h"
#include "model/user/UserModel.h"

namespace equip {

static constexpr unsigned kAutoEnhanceVip = 2;

EquipCurInfo* EquipCurInfo::create(EquipBaseInfo* base) {
    if (!base) return nullptr;
    EquipCurInfo* piece = create();
    piece->m_equipId = base->getEquipId();
    piece->m_base = base;
    return piece;
}

EquipCurInfo* EquipCurInfo::create(unsigned equipId) {
    return create(models()->getEquipModel()->getEquipBaseInfoByID(equipId));
}

void EquipCurInfo::parse(JsonView json) {
    json.read("id", m_id);
    json.read("eid", m_equipId);
    json.read("exp", m_exp);
    json.read("pid", m_positionId);
    // An absent level keeps the present one, and one above the highest is cut to it.
    m_level = std::min(json["lv"].asUInt(m_level), growth::highestLevel());
    m_gem = json["gem"].asUInt(m_gem);
    m_refineLevel = std::min(json["refining"].asUInt(m_refineLevel), RefineTable::kMaxLevel);
    m_advance = json["advance"].asUInt(m_advance);
    // Has to follow the read of "eid", which picks the row; without that member the same row is
    // found again.
    m_base = models()->getEquipModel()->getEquipBaseInfoByID(m_equipId);
}

bool EquipCurInfo::checkLevelLimit() const { return m_level >= growth::levelCap(); }

bool EquipCurInfo::isCanAutoEnhance() const { return isCanEnhance() && player()->getVipLevel() >= kAutoEnhanceVip; }

unsigned EquipCurInfo::AdvanceMaxLevel() const {
    EquipColorConfig* row = models()->getEquipModel()->getEquipColorConfig(getGrade());
    return row ? row->getRevolutionLimit() : 0;
}

}  // namespace equip
