/*
 * Lets a step answer for itself by asking the shared models: completion and progress come from the
 * tutorial model's last step id, levels from the player, maps from the PvE model. Nothing is
 * cached, so each answer follows the models' present state.
 */
#include "model/tutorials/TutorialInfo.h"

#include "model/DataManager.h"
#include "model/pve/PveModel.h"
#include "model/tutorials/TutorialModel.h"
#include "model/user/UserModel.h"

namespace tutorial {

StepInfo::StepInfo(const TableRow& row, unsigned index)
    : m_index(index),
      m_id(std::uint16_t(row.asInt(0))),
      m_type(row.asUInt(1)),
      m_triggerType(row.asUInt(2)),
      m_triggerCondition(std::uint16_t(row.asInt(3))),
      m_steps(std::uint8_t(row.asInt(4))),
      m_navId(std::uint8_t(row.asInt(5))) {}

// Compares ids, not positions, so the ids must rise in table order for earlier steps to count as
// done.
bool StepInfo::isComplete() const { return models()->getTutorialModel()->getLastStepId() >= m_id; }

bool StepInfo::isTrigger() const {
    switch (m_triggerType) {
    case kTriggerLevel: return player()->getUserLv() >= m_triggerCondition;
    case kTriggerProgress: return models()->getTutorialModel()->getLastStepId() >= m_triggerCondition;
    // A map counts once its score is not 0; a missing map is logged and keeps the step waiting.
    case kTriggerMap: {
        pve::MapInfo* map = getTriggerMap();
        if (!map) logError("tutorial step {} waits for map {}, which does not exist", m_id, m_triggerCondition);
        return map && map->score != 0;
    }
    default: return false;
    }
}

pve::MapInfo* StepInfo::getTriggerMap() const {
    return m_triggerType == kTriggerMap ? models()->getPveModel()->getMapInfo(m_triggerCondition) : nullptr;
}

StepInfo* StepInfo::nextStep() const { return models()->getTutorialModel()->getStepInfoByIndex(m_index + 1); }

}  // namespace tutorial
