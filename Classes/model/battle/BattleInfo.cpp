/*
 * Prepares a freshly read battle for the replay and finds its units and forces. validBattleData
 * walks the units, actions and results, sets skill and buff ids it cannot use to 0 and gathers the
 * ids to load. It asks the skill, buff, gundam and warrior models, so their tables must be loaded
 * before it runs.
 */
#include "model/battle/BattleInfo.h"

#include "model/DataManager.h"
#include "model/battle/BuffModel.h"
#include "model/gundam/GundamModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorModel.h"

namespace battle {

unsigned BattleUnit::getAvatarId() const {
    if (type == kUnitGundam) {
        auto* gundam = models()->getGundamModel()->getGundamBaseInfoByConfigId(sid);
        return gundam ? gundam->getResId() : 0;
    }
    if (type != kUnitHero && type != kUnitAssistant) return 0;
    // A worn dress takes precedence over the warrior's own look.
    if (dress_id != 0) return dress_id;
    auto* warrior = models()->getWarriorModel()->getWarriorBaseByWID(sid);
    return warrior ? warrior->getResId() : 0;
}

void BattleInfo::validBattleData() {
    if (scene == 0) scene = 1;
    for (BattleUnit* unit : units) {
        // Only heroes are collected, so isUnitInBattle does not report gundams or assistants.
        if (unit->type == kUnitHero) avatarIds.insert(unit->getAvatarId());
    }
    for (Action* action : actions) {
        if (auto* skill = dynamic_cast<ActionSkill*>(action)) checkSkill(*skill);
        if (auto* buff = dynamic_cast<ActionBuff*>(action)) checkBuff(buff->buff_id);
        for (Result* result : action->results) {
            if (auto* buff = dynamic_cast<ResultBuff*>(result)) checkBuff(buff->buff_id);
        }
    }
}

void BattleInfo::checkSkill(ActionSkill& action) {
    // The actor may be listed among its own helpers; its first entry is removed so that it does
    // not join itself.
    auto self = std::find(action.coactors.begin(), action.coactors.end(), action.actor);
    if (self != action.coactors.end()) action.coactors.erase(self);

    skill::Skill* skill = models()->getSkillModel()->getSkill(action.skill_id);
    if (!skill || !skill->have_resource) action.skill_id = 0;
    unsigned resourceId = skill ? skill->getResId() : 0;
    skillResourceIds.insert(resourceId);
    // The multiset keeps repeats: a resource used by three actions is in here three times but once
    // in skillResourceIds.
    skillResourceUses.insert(resourceId);
}

void BattleInfo::checkBuff(unsigned& buffId) {
    if (!models()->getBuffModel()->getBuff(buffId)) buffId = 0;
    // The reference changes the record itself, and a buff replaced by 0 also puts 0 into the set.
    buffIds.insert(buffId);
}

BattleUnit* BattleInfo::getUnit(std::uint8_t id) const {
    return units.find([=](BattleUnit* unit) { return unit->id == id; });
}

BattleForce* BattleInfo::getForce(ForceType type) const {
    return forces.find([=](BattleForce* force) { return force->id == type; });
}

}  // namespace battle
