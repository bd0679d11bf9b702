/*
 * Fills a hero record in one of two ways: by copying what the server sent, or by computing the
 * stats from the hero's base data and a level, as robots need. In both cases create comes first
 * and guarantees the base info that the other methods rely on.
 */
#include "model/DataManager.h"
#include "model/otherformation/FormationInfo.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorModel.h"

namespace otherFormation {

WarriorPropInfo* WarriorPropInfo::create(unsigned wid) {
    warrior::WarriorBaseInfo* base = models()->getWarriorModel()->getWarriorBaseByWID(wid);
    if (!base) {
        logWarning("hero {} is unknown", wid);
        return nullptr;
    }
    auto* hero = engine::construct<WarriorPropInfo>();
    hero->wid = wid;
    hero->baseInfo = base;
    return hero;
}

void WarriorPropInfo::parseHero(JsonView json) {
    json.read("exp", exp);
    json.read("lv", lv);
    json.read("uplv", uplv);
    json.read("slv", slv);
    json.read("sexp", sexp);
    json.read("dressId", dressId);
}

void WarriorPropInfo::parseStats(JsonView json) {
    json.read("grade", grade);
    json.read("hp", hp);
    json.read("def", def);
    json.read("att", att);
    json.read("speed", speed);
    json.read("block", block);
    json.read("crit", crit);
    json.read("dodge", dodge);
    json.read("fight", fight);
}

void WarriorPropInfo::computeAtLevel(unsigned level) {
    const unsigned realGrade = baseInfo->getRealGrade();
    // The level is kept within 1 to 65535, so 0 becomes 1 and 70000 becomes 65535. This comes
    // first because the experience and the stats below read lv.
    lv = std::clamp(level, 1u, unsigned{std::numeric_limits<std::uint16_t>::max()});
    exp = models()->getWarriorModel()->getWarriorAddExp(lv, realGrade);
    const auto stat = [&](unsigned basic, float add) {
        return WarriorModel::computeBasicAddProps(realGrade, basic, add, lv, uplv);
    };
    hp = stat(baseInfo->getBasicHp(), baseInfo->getBasicHpAdd());
    att = stat(baseInfo->getBasicAttack(), baseInfo->getBasicAttackAdd());
    def = stat(baseInfo->getBasicDefence(), baseInfo->getBasicDefenceAdd());
    // Speed has no share that grows with the level.
    speed = baseInfo->getBasicSpeed();
    const float skillFactor = models()->getSkillModel()->getForceRatio(baseInfo->getSkillId(), slv);
    // Comes last, as it is built from the stats just computed. Block, crit and dodge keep their
    // earlier values.
    fight = WarriorModel::computeWarriorForce(hp, 0, att, def, speed, 0, 0, 0, skillFactor);
}

bool WarriorPropInfo::checkLevelLimit() const { return WarriorModel::checkLevelLimit(lv); }

}  // namespace otherFormation
