/*
 * Computes the stats of a gundam from its kind, level, promotions and filled cells, and posts
 * changes of gundams and fragments. The stats are cached: both updateInfo() methods store the
 * inputs first and call updateProperty() last. Setters such as setRefinedRate() don't, so their
 * caller has to.
 */
#include "model/gundam/GundamInfo.h"

#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/gear/Growth.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorModel.h"

namespace gundam {

static constexpr float kPromoteRate = 0.05f;

void GundamRecord::setDelegate(GundamModel* model) { m_model = model; }

void GundamRecord::linkBaseInfo(unsigned configId) {
    // A kind once found is kept; while the lookup gives null, a later call tries again.
    if (!m_base) m_base = models()->getGundamModel()->getGundamBaseInfoByConfigId(configId);
}

bool GundamInfo::init(unsigned configId) {
    linkBaseInfo(configId);
    updateProperty();
    return true;
}

void GundamInfo::updateInfo(JsonView json, bool notify) {
    const unsigned oldUpLevel = m_upLevel;
    json.read("id", m_id);
    json.read("lv", m_level);
    json.read("refining", m_upLevel);
    json.read("pos", m_positionId);
    json.read("infor", m_fighting);
    // A promotion starts a new set of cells, so the old ones go before the reply's own cells are
    // read.
    if (m_upLevel > oldUpLevel) {
        m_refinedRate = 0;
        resetRefinedDict();
    }
    if (json.has("refined")) readCells(json["refined"]);
    updateProperty();
    if (notify) postNotification(kGundamInfoUpdate);
}

void GundamInfo::readCells(JsonView cells) {
    m_refinedRate = 0;
    for (const auto& [name, filled] : cells.members()) {
        const unsigned cell = engine::toInt(name);
        m_filledCells.erase(cell);
        if (!filled.asBool()) continue;
        m_filledCells.insert(cell);
        if (GundamPromoteNeed* need = models()->getGundamModel()->getPromoteNeedById(this, cell))
            m_refinedRate += need->getAdd();
    }
}

void GundamInfo::updateInfo(unsigned id, unsigned level, unsigned upLevel, unsigned fid, bool isFormation) {
    m_id = id;
    m_level = level;
    m_upLevel = upLevel;
    m_positionId = fid;
    m_fighting = isFormation;
    updateProperty();
}

void GundamInfo::updateProperty() {
    if (!m_base) return;
    // Bounds the work that a nonsensical level from the server could cause.
    const unsigned level = std::min<unsigned>(m_level, std::numeric_limits<std::uint16_t>::max());
    float sum = 0;
    // Level 1 adds nothing and gives the start values; level 3 adds the powers of levels 1 and 2.
    for (unsigned passed = 1; passed < level; ++passed) sum = static_cast<float>(sum + growth::powerAtLevel(passed));
    // Two promotions and cells worth 0.02 give 0.1 + 1 + 0.02 = 1.12, shown as 112 percent.
    const float factor = static_cast<float>(m_upLevel) * kPromoteRate + 1 + m_refinedRate;
    const auto stat = [&](unsigned start, float rate) { return (static_cast<float>(start) + rate * sum) * factor; };
    m_ability = stat(m_base->getAbility(), m_base->getAbilityGrow());
    m_hp = stat(m_base->getHp(), m_base->getHpGrow());
    m_attack = stat(m_base->getAttack(), m_base->getAttackGrow());
    m_defense = stat(m_base->getDefense(), m_base->getDefenseGrow());
    // Each run shifts the old value, even if nothing changed, so read the previous percent before
    // the next update. After init() it is 0.
    m_previousPercent = std::exchange(m_percent, factor * 100);
}

bool GundamInfo::canEnhance() const { return m_level < growth::levelCap(); }

// Looked up through the position on each call, so it follows changes of the line-up.
warrior::WarriorCurInfo* GundamInfo::getEquipedWarrior() const {
    formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoById(m_positionId);
    return position ? models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid) : nullptr;
}

skill::Skill* GundamInfo::getSkill() const {
    return m_base ? models()->getSkillModel()->getSkill(m_base->getSkillId()) : nullptr;
}

bool GundamFragInfo::init(unsigned configId, int num) {
    m_id = configId;
    m_num = num;
    linkBaseInfo(configId);
    return true;
}

void GundamFragInfo::updateInfo(unsigned configId, int num) {
    init(configId, num);
    postNotification(kGundamFragInfoUpdate);
}

}  // namespace gundam
