#include "model/warrior/WarriorCurInfo.h"

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/gear/Growth.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"

namespace warrior {

static WarriorModel* heroes() { return models()->getWarriorModel(); }

WarriorCurInfo* WarriorCurInfo::create(WarriorBaseInfo* base) {
    if (!base) return nullptr;
    WarriorCurInfo* hero = create();
    hero->m_wid = base->getWarriorId();
    hero->m_base = base;
    hero->computeWarriorProps();
    return hero;
}

WarriorCurInfo* WarriorCurInfo::create(unsigned wid) { return create(heroes()->getWarriorBaseByWID(wid)); }

void WarriorCurInfo::parse(JsonView json) {
    json.read("wid", m_wid);
    json.read("exp", m_exp);
    json.read("sexp", m_skillExp);
    m_level = std::min(json["lv"].asUInt(m_level), growth::highestLevel());
    m_promotion = json["uplv"].asUInt(m_promotion);
    m_skillLevel = json["slv"].asUInt(m_skillLevel);
    json.read("potential", m_potential);
    json.read("hpadd", m_trained.hp);
    json.read("attadd", m_trained.attack);
    json.read("defadd", m_trained.defence);
    json.read("dressId", m_dressId);
    json.read("developItemNum", m_developItems);
    linkBaseInfo();
    const unsigned full = heroes()->getWarriorPotentialByLevel(m_level, m_base);
    m_spentPotential = full >= m_potential ? full - m_potential : full;
}

void WarriorCurInfo::linkBaseInfo() { m_base = heroes()->getWarriorBaseByWID(m_wid); }

unsigned WarriorCurInfo::getSoulCount() const { return heroes()->getSoulCount(m_wid); }

unsigned WarriorCurInfo::getAvatarId() const { return m_dressId || !m_base ? m_dressId : m_base->getResId(); }

const std::string& WarriorCurInfo::getSkeletonName() const {
    if (m_skeletonName.empty()) m_skeletonName = "UNIT_" + std::to_string(getAvatarId());
    return m_skeletonName;
}

bool WarriorCurInfo::checkSkillLimit() const { return m_skillLevel >= SkillModel::kMaxLevel; }

bool WarriorCurInfo::checkLevelMax() const {
    return m_level >= growth::kLevelsPerPlayerLevel * configUInt("USER_LEVEL_MAX");
}

bool WarriorCurInfo::checkLevelLimit() const { return WarriorModel::checkLevelLimit(m_level); }

void WarriorCurInfo::computePotential() {
    const unsigned full = heroes()->getWarriorPotentialByLevel(m_level, m_base);
    m_potential = full - std::min(full, m_spentPotential);
}

void WarriorCurInfo::computeWarriorProps() {
    if (!m_base) linkBaseInfo();
    if (!m_base) return;
    const auto stat = [&](unsigned basic, float add) {
        return WarriorModel::computeBasicAddProps(m_base->getRealGrade(), basic, add, m_level, m_promotion);
    };
    m_stats.hp = stat(m_base->getBasicHp(), m_base->getBasicHpAdd()) + m_trained.hp;
    m_stats.attack = stat(m_base->getBasicAttack(), m_base->getBasicAttackAdd()) + m_trained.attack;
    m_stats.defence = stat(m_base->getBasicDefence(), m_base->getBasicDefenceAdd()) + m_trained.defence;
}

void WarriorCurInfo::addUpLevel() {
    ++m_promotion;
    computeWarriorProps();
    postNotification(kUpdateWarriorInfo);
}

bool WarriorCurInfo::reachLevel(unsigned level) {
    if (level <= m_level) return false;
    m_level = level;
    computePotential();
    computeWarriorProps();
    return true;
}

void WarriorCurInfo::addExp(std::int64_t exp, float delay, bool* leveledUp) {
    if (checkLevelMax()) return;
    if (leveledUp) *leveledUp = false;
    if (exp <= 0 || !m_base) return;
    m_exp += exp;
    const bool rose = reachLevel(heroes()->getWarriorLevelByExp(m_exp, m_base->getRealGrade(), m_level));
    if (checkLevelMax()) m_exp = heroes()->getWarriorAddExp(m_level, m_base->getRealGrade());
    if (leveledUp) *leveledUp = rose;
    postNotification(kUpdateWarriorInfo, delay);
}

void WarriorCurInfo::addTransForceExp(std::uint64_t exp) {
    if (checkLevelLimit() || exp == 0 || !m_base) return;
    m_exp += exp;
    reachLevel(std::min(heroes()->getWarriorLevelByExp(m_exp, m_base->getRealGrade(), m_level), growth::levelCap()));
    if (checkLevelLimit()) m_exp = heroes()->getWarriorAddExp(m_level, m_base->getRealGrade());
}

void WarriorCurInfo::addTraining(int hp, int attack, int defence) {
    m_trained.hp += hp;
    m_trained.attack += attack;
    m_trained.defence += defence;
    computeWarriorProps();
}

void WarriorCurInfo::resetWarriorCurInfo() {
    m_level = m_skillLevel = 1;
    m_exp = m_skillExp = m_potential = m_spentPotential = 0;
    m_stats = m_trained = {};
    computeWarriorProps();
    postNotification(kUpdateWarriorInfo);
}

void WarriorCurInfo::unDress() {
    if (m_dressId) httpClient()->unDress(m_wid);
}

SoulInfo* SoulInfo::create(unsigned wid, unsigned num) {
    SoulInfo* soul = create();
    soul->m_wid = wid;
    soul->m_num = num;
    soul->m_base = heroes()->getWarriorBaseByWID(wid);
    return soul;
}

void SoulInfo::parse(JsonView json) {
    json.read("wid", m_wid);
    json.read("num", m_num);
    json.read("HPTS", m_protection);
    m_base = heroes()->getWarriorBaseByWID(m_wid);
}

}  // namespace warrior
