/*
 * Builds a snapshot of somebody else's line-up, from a server reply or from a list of robot hero
 * ids, and answers lookups on it. A reply is read as heroes, then engineers, then gear; the
 * engineers copy a level from the heroes just read, so that order matters. Each step clears its
 * own containers first, so a later reply replaces the earlier one. The records are joined by id
 * only at lookup: a position's wid leads to its hero, and its id leads to its gear.
 */
#include "model/otherformation/FormationInfo.h"

#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/equip/EquipModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamModel.h"
#include "model/otherformation/OtherFormationEvents.h"
#include "model/skill/Skill.h"
#include "model/stars/StarsModel.h"
#include "utils/TimeUtil.h"

using formation::PositionInfo;

namespace otherFormation {

FormationInfo* FormationInfo::createRobot(unsigned id, const std::vector<unsigned>& heroes) {
    auto* robot = engine::construct<FormationInfo>(id);
    // No reply ever fills a robot, so it counts as synced from the start. Its sync time stays 0,
    // which also keeps isTimeOut false.
    robot->m_robot = robot->m_flag = true;
    for (unsigned wid : heroes) {
        // An unknown hero gets no position, so each robot position has a hero record behind it. An
        // id listed twice gives two positions that share one record.
        if (!robot->findOrAddHero(wid)) continue;
        PositionInfo* position = PositionInfo::create();
        position->wid = wid;
        position->pstatus = formation::kPositionOpen;
        robot->m_positions.add(position);
    }
    return robot;
}

void FormationInfo::setRobotLevel(unsigned level) {
    // The exchange stores the new level and hands back the old one, so asking again for the same
    // level skips the recomputation.
    if (std::exchange(m_robotLevel, level) == level) return;
    for (WarriorPropInfo* hero : m_heroes) hero->computeAtLevel(level);
}

void FormationInfo::parse(JsonView json, unsigned time) {
    parseHeroes(json);
    parseEngineers(json["gundamFormation"]);
    parseGear(json);
    // The time and the flag are set before the event goes out, so that observers who read the
    // snapshot at once find it complete.
    m_syncTime = time;
    m_flag = true;
    postNotification(kUpdateOtherformation);
}

WarriorPropInfo* FormationInfo::findOrAddHero(unsigned wid) {
    if (!m_heroes.contains(wid)) m_heroes.set(wid, WarriorPropInfo::create(wid));
    return m_heroes.at(wid);
}

void FormationInfo::parseHeroes(JsonView json) {
    m_positions.clear();
    for (JsonView position : json["formations"].elements()) {
        // A wid of 0 marks an empty position, which is dropped; an index into the array is
        // therefore not a slot number.
        if (position["wid"].asUInt() != 0) m_positions.add(models()->getFormationModel()->parseFomation(position));
    }
    formation::sortBySlot(m_positions);
    m_heroes.clear();
    for (JsonView sent : json["warriors"].elements()) {
        if (WarriorPropInfo* hero = findOrAddHero(sent["wid"].asUInt())) hero->parseHero(sent);
    }
    // The stats come in a list of their own and are merged by wid into the records made above. A
    // hero named only here still gets a record, though no position.
    for (JsonView stats : json["natures"].elements()) {
        if (WarriorPropInfo* hero = findOrAddHero(stats["wid"].asUInt())) hero->parseStats(stats);
    }
}

void FormationInfo::parseEngineers(JsonView json) {
    m_engineers.clear();
    m_gundamId = json["gundamId"].asUInt();
    // Positions count from 1 and each one gets an entry, so the engineer of position 3 sits at
    // index 2.
    for (unsigned pos = 1; pos <= gundam_engineer_formation::kPositions; ++pos) {
        auto* engineer = engine::construct<GundamEFInfo>();
        engineer->pos = pos;
        engineer->wid = gundam_engineer_formation::engineerAt(json, pos);
        // The level is known only when the engineer is among the heroes parsed before; otherwise
        // it stays 0.
        if (WarriorPropInfo* hero = m_heroes.at(engineer->wid)) engineer->uplv = hero->uplv;
        m_engineers.add(engineer);
    }
}

void FormationInfo::parseGear(JsonView json) {
    // Drops records whose kind has no base info, because the lookups below use getBaseInfo without
    // testing it. A null record is dropped without a warning.
    const auto isKnown = [](auto* record) {
        if (record && !record->getBaseInfo())
            logWarning("another player's gear {} is of an unknown kind", record->getId());
        return record && record->getBaseInfo();
    };
    m_equips.clear();
    for (JsonView sent : json["equips"].elements()) {
        if (auto* piece = models()->getEquipModel()->parseEquip(sent); isKnown(piece))
            m_equips.set(piece->getId(), piece);
    }
    m_pills.clear();
    for (JsonView sent : json["alchemyPills"].elements()) {
        if (auto* pill = models()->getAlchemyModel()->parseAlchemy(sent); isKnown(pill))
            m_pills.set(pill->getId(), pill);
    }
    m_gundams.clear();
    for (JsonView sent : json["gundams"].elements()) {
        if (auto* gundam = models()->getGundamModel()->parseGundam(sent); isKnown(gundam))
            m_gundams.set(gundam->getFid(), gundam);
    }
    m_stars.clear();
    for (JsonView sent : json["stars"].elements()) {
        if (auto* star = models()->getStarsModel()->parseStar(sent); isKnown(star)) m_stars.add(star);
    }
}

bool FormationInfo::isTimeOut() const {
    // A sync time of 0 means that no reply has arrived, which does not count as timed out. A
    // difference of exactly kHour is still accepted.
    return m_syncTime != 0 && TimeUtil::getDiff(m_syncTime, serverTime()) > int{TimeUtil::kHour};
}

WarriorPropInfo* FormationInfo::getWarriorPropInfoByFid(unsigned positionId) const {
    PositionInfo* found = m_positions.find([&](PositionInfo* position) { return position->id == positionId; });
    return found ? m_heroes.at(found->wid) : nullptr;
}

std::uint64_t FormationInfo::getFormationTotalForce() const {
    std::uint64_t total = 0;
    // Sums the hero records and not the positions, so heroes without a position count too. The
    // 64-bit total leaves room for many 32-bit values.
    for (WarriorPropInfo* hero : m_heroes) total += hero->fight;
    return total;
}

int FormationInfo::getSpecialSkillLv(const skill::Skill* skill) const {
    if (!skill) return skill::Skill::kInactive;
    return skill->getCombinationLevel([&](unsigned wid) {
        // An absent member must answer kInactive and not 0, since 0 is a valid uplv of a hero who
        // is here.
        return m_heroes.contains(wid) ? static_cast<int>(m_heroes.at(wid)->uplv) : skill::Skill::kInactive;
    });
}

bool FormationInfo::checkFateActivated(const warrior::FateInfo* fate) const {
    if (!fate) return false;
    // Looks for a partner who is absent; the fate is active when none is found. With partners 11
    // and 12 and only 11 here, the search stops at 12 and the result is false. An empty partner
    // list counts as active.
    if (fate->fateType == warrior::kFateTypeWarrior)
        return !fate->partnerIds.find(
            [&](engine::Integer* partner) { return !m_heroes.contains(partner->getValue()); });
    if (fate->fateType != warrior::kFateTypeEquip || !m_heroes.contains(fate->ownerId)) return false;
    equip::EquipBaseInfo* wanted = models()->getEquipModel()->getEquipBaseInfoByID(fate->equipResId);
    // Gear hangs on positions, so the owner's position has to be found first; an owner without one
    // wears nothing.
    PositionInfo* position = m_positions.find([&](PositionInfo* each) { return each->wid == fate->ownerId; });
    equip::EquipCurInfo* worn =
        wanted && position ? getEquipInfoByPidAndType(position->id, wanted->getEquipType()) : nullptr;
    // Compares the kind and not the piece's own id, so any copy of the wanted equipment activates
    // the fate.
    return worn && worn->getBaseInfo()->getResId() == wanted->getResId();
}

equip::EquipCurInfo* FormationInfo::getEquipInfoByPidAndType(unsigned positionId, equip::EquipType type) const {
    return m_equips.find([&](equip::EquipCurInfo* piece) {
        return piece->getPid() == positionId && piece->getBaseInfo()->getEquipType() == type;
    });
}

alchemy::AlchemyCurInfo* FormationInfo::getAlchemyInfoByPidAndPos(unsigned positionId, unsigned slot) const {
    return m_pills.find(
        [&](alchemy::AlchemyCurInfo* pill) { return pill->getPid() == positionId && pill->getPos() == slot; });
}

OtherGundamInfo* FormationInfo::getGundamInfoInformated() const {
    return m_gundams.find([](OtherGundamInfo* gundam) { return gundam->getIsFormation(); });
}

GundamEFInfo* FormationInfo::getEngineerWarriorByWid(unsigned wid) const {
    return m_engineers.find([&](GundamEFInfo* engineer) { return engineer->wid == wid; });
}

}  // namespace otherFormation
