/*
 * Picks the advice to show after a lost battle by testing the player's present state.
 * isFailureReason checks one kind of hint, first against its minimum level and then against the
 * line-up, equipment or items. getFailureReason and getFailureInfo both build on it but rank
 * differently: the former by enum order, the latter by the table's priority. getFailureInfoHigher
 * skips those tests and draws at random from a separate range of types.
 */
#include "engine/base/Clock.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/item/ItemModel.h"
#include "model/pve/PveModel.h"
#include "model/skill/SkillModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"

using namespace pve;
using warrior::WarriorCurInfo;

namespace {

unsigned playerLevel() { return player()->getUserLv(); }

std::int64_t itemsOwned(const char* configKey) { return models()->getItemModel()->getItemNum(configUInt(configKey)); }

// The line-up lists its heroes by id.
bool anyInLineUp(bool (*matches)(WarriorCurInfo*)) {
    ArrayOf<engine::Integer> ids;
    models()->getFormationModel()->getBattleWarriors(ids);
    return ids.find([matches](engine::Integer* id) {
        WarriorCurInfo* warrior = models()->getWarriorModel()->getWarriorCurInfoByWID(unsigned(id->getValue()));
        // An id without a current record is skipped, because canRaiseSkill and canLevelUp
        // dereference their argument.
        return warrior && matches(warrior);
    });
}

bool canPromote(WarriorCurInfo* warrior) { return models()->getWarriorModel()->canWarriorUpNow(warrior); }

bool canRaiseSkill(WarriorCurInfo* warrior) {
    SkillModel* skills = models()->getSkillModel();
    skill::Skill* skill = skills->getSkill(warrior->getBaseInfo()->getSkillId());
    if (!skill || warrior->checkSkillLimit()) return false;
    std::int64_t needed = skills->getSkillUpExp(skill->grade, warrior->getSlv());
    // One item is weighed as one point of experience: with 500 needed and 380 gathered, 120 items
    // are enough.
    return needed - warrior->getSexp() <= itemsOwned("ITEM_NEILIDAN");
}

bool canLevelUp(WarriorCurInfo* warrior) { return !warrior->checkLevelLimit(); }

}  // namespace

bool PveModel::isFailureReason(PveFailureType type) const {
    PveFailureInfo* hint = m_failures.at(type);
    // A type without a row in the table never applies.
    if (!hint || playerLevel() < hint->minLevel) return false;
    switch (type) {
    case kFailureLineUp: return !models()->getFormationModel()->isFormationFull();
    case kFailureEnhance: return models()->getEquipModel()->needToEnhance();
    case kFailurePromote: return anyInLineUp(canPromote);
    case kFailureDevelop: return itemsOwned("ITEM_PEIYANGDAN") >= configInt("PVE_DEVELOP_ITEM_MIN");
    case kFailureSkill: return anyInLineUp(canRaiseSkill);
    case kFailureLevel: return anyInLineUp(canLevelUp);
    case kFailureDefault: return true;
    case kFailureEquip: return !models()->getFormationModel()->isEquipFull();
    default: return false;
    }
}

PveFailureType PveModel::getFailureReason() const {
    for (unsigned type = kFailureLineUp; type <= kFailureEquip; ++type) {
        if (isFailureReason(PveFailureType(type))) return PveFailureType(type);
    }
    return kFailureDefault;
}

PveFailureInfo* PveModel::getFailureInfo() const {
    PveFailureInfo* best = nullptr;
    for (PveFailureInfo* hint : m_failures) {
        // Priority is compared first, so the line-up is searched only for a hint that could still
        // win. If hints of priority 3, 1 and 2 all apply in that order, 1 replaces 3 and 2 is
        // skipped; among equals the later one wins.
        if (hint->priority == 0 || (best && hint->priority > best->priority)) continue;
        if (isFailureReason(hint->type)) best = hint;
    }
    // The default is returned here even if the player is below its minimum level.
    return best ? best : m_failures.at(kFailureDefault);
}

PveFailureInfo* PveModel::getFailureInfoHigher() const {
    auto hints = m_failures.values().filter([](PveFailureInfo* hint) {
        return hint->type >= kFailureHigherFirst && hint->type <= kFailureHigherLast && hint->minLevel <= playerLevel();
    });
    return hints.at(engine::Random::below(hints.size()));
}
