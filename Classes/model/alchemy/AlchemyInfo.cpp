/*
 * Builds pill records either from a configuration row or from server JSON, linking each to its
 * shared configuration through the model.
 */
#include "model/alchemy/AlchemyInfo.h"

#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/config/ConfigModel.h"

namespace alchemy {

AlchemyCurInfo* AlchemyCurInfo::create(AlchemyBaseInfo* base, unsigned num) {
    if (!base) return nullptr;
    AlchemyCurInfo* pill = create();
    pill->m_alchemyId = base->getAlchemyId();
    pill->m_base = base;
    pill->m_num = num;
    return pill;
}

AlchemyCurInfo* AlchemyCurInfo::create(unsigned alchemyId, unsigned num) {
    return create(models()->getAlchemyModel()->getAlchemyBaseInfoByID(alchemyId), num);
}

void AlchemyCurInfo::parse(JsonView json) {
    json.read("id", m_id);
    json.read("aid", m_alchemyId);
    json.read("pid", m_positionId);
    json.read("pos", m_slot);
    // A reply without a level keeps the current one.
    m_level = json["lv"].asUInt(m_level);
    m_num = 1;
    // Looked up after "aid" is read, so the configuration follows the kind; a partial reply finds
    // the same one again.
    m_base = models()->getAlchemyModel()->getAlchemyBaseInfoByID(m_alchemyId);
}

bool AlchemyCurInfo::checkLevelLimit() const { return m_level >= configUInt("ALCHEMY_ENHANCE_MAX_LEVEL"); }

}  // namespace alchemy
