/*
 * Holds the line-up as a list sorted by slot, with a second list, derived from it, of the
 * positions that are open. A server reply fills the first list, and the player's level then
 * decides which slots are open. Confirmed requests edit the positions in place, re-sort where
 * slots moved, and post an event. The battle, force and experience methods work on the manned
 * positions and fetch each hero from the warrior model by its wid.
 */
#include "model/formation/FormationModel.h"

#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationEvents.h"
#include "model/warrior/WarriorModel.h"

using namespace formation;

void PositionInfo::parse(JsonView json) {
    id = json["id"].asUInt();
    wid = json["wid"].asUInt();
    pid = static_cast<std::uint8_t>(json["pid"].asUInt());
    pstatus = PositionStatus(json["pstatus"].asUInt());
}

void formation::sortBySlot(const ArrayOf<PositionInfo>& positions) {
    positions.sort([](PositionInfo* a, PositionInfo* b) { return a->pid < b->pid; });
}

unsigned formation::leaderOf(const ArrayOf<PositionInfo>& positions) {
    PositionInfo* leader = positions.find([](PositionInfo* position) { return position->isLeader(); });
    return leader ? leader->wid : 0;
}

static warrior::WarriorCurInfo* heroOn(PositionInfo* position) {
    return models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
}

bool FormationModel::init() {
    // Keyed by column 1, the slot, because getUnlockConfig looks rows up by slot.
    m_unlocks = readRecordsById<FormationUnLockConfig>("data/formation_unlock", 1);
    return Model::init();
}

int FormationModel::getUnlockLevel(unsigned slot) const {
    FormationUnLockConfig* row = getUnlockConfig(slot);
    return row ? row->unlockLevel : 0;
}

// A slot without a row stays locked, although getUnlockLevel gives 0 for it, which any level would
// reach. The comparison is by value across signed and unsigned, so a negative unlock level counts
// as reached.
bool FormationModel::getPosIsUnlock(unsigned slot, unsigned playerLevel) const {
    return getUnlockConfig(slot) && std::cmp_greater_equal(playerLevel, getUnlockLevel(slot));
}

void FormationModel::updateLockStatus(unsigned playerLevel) {
    // Kept even when no positions have arrived yet, so that parseFomations can apply it later.
    m_playerLevel = playerLevel;
    if (refreshLocks()) postNotification(kUpdateFormation);
}

bool FormationModel::refreshLocks() {
    if (!isSynced() || m_playerLevel == 0) return false;
    for (PositionInfo* position : m_positions) {
        // The leader keeps its status: kPositionOpen would erase the only mark by which leaderOf
        // finds it.
        if (!position->isLeader())
            position->pstatus = getPosIsUnlock(position->pid, m_playerLevel) ? kPositionOpen : kPositionLocked;
    }
    m_open = m_positions.filter([](PositionInfo* position) { return position->isOpened(); });
    return true;
}

PositionInfo* FormationModel::parseFomation(JsonView json, PositionInfo* into) const {
    if (!into) into = PositionInfo::create();
    into->parse(json);
    return into;
}

void FormationModel::parseFomations(JsonView array) {
    m_positions.clear();
    for (JsonView json : array.elements()) m_positions.add(parseFomation(json));
    // Must come before refreshLocks, which does nothing until the model is synced. Sorting first
    // lets the open list be filtered from positions already in slot order.
    setSynced();
    sortBySlot(m_positions);
    refreshLocks();
    postNotification(kUpdateFormation);
}

void FormationModel::joinFormation(JsonView args) {
    PositionInfo* position = getPositionInfoById(args["id"].asUInt());
    if (!position) return;
    position->wid = args["wid"].asUInt();
    postNotification(kUpdateFormation);
    postNotification(kJoinFormation);
}

void FormationModel::changeFormation(JsonView args) {
    PositionInfo* first = getPositionInfoById(args["id1"].asUInt());
    PositionInfo* second = getPositionInfoById(args["id2"].asUInt());
    if (!first || !second) return;
    // Swaps the slots, not the heroes, so that each hero keeps its position id and the gear worn
    // under it. With id 7 in slot 1 and id 9 in slot 4, id 7 ends in slot 4 and id 9 in slot 1.
    std::swap(first->pid, second->pid);
    sortBySlot(m_positions);
    sortBySlot(m_open);
    postNotification(kUpdateFormation);
}

PositionInfo* FormationModel::find(unsigned PositionInfo::*field, unsigned value) const {
    return m_positions.find([&](PositionInfo* position) { return position->*field == value; });
}

ArrayOf<PositionInfo> FormationModel::manned() const {
    return m_positions.filter([](PositionInfo* position) { return position->isManned(); });
}

void FormationModel::getBattleWarriors(engine::Array* out) const {
    if (!out) return;
    out->removeAllObjects();
    for (PositionInfo* position : manned()) out->addObject(engine::Integer::create(position->wid));
}

bool FormationModel::isEquipFull() const {
    using namespace equip;
    EquipModel* equips = models()->getEquipModel();
    EquipType lacking = kEquipTypeALL;
    for (PositionInfo* position : manned()) {
        for (EquipType type : {kEquipTypeWeapon, kEquipTypeArmor, kEquipTypeOrnament, kEquipTypeTreasure}) {
            if (equips->getEquipedEquipByIdAndType(position->id, type)) continue;
            // Each hero with a gap overwrites the type found before, and the break keeps that
            // hero's first gap. If one hero lacks armor and a later one lacks a weapon and a
            // treasure, only weapons are looked for.
            lacking = type;
            break;
        }
    }
    return lacking == kEquipTypeALL || !equips->hasUnequipedByType(lacking);
}

std::uint64_t FormationModel::getFormationTotalForce() const {
    std::uint64_t total = 0;
    for (PositionInfo* position : manned()) {
        if (warrior::WarriorCurInfo* hero = heroOn(position)) total += hero->computeWarriorForce();
    }
    return total;
}

void FormationModel::addWarriorsExpInFormation(std::int64_t exp) {
    for (PositionInfo* position : manned()) {
        // Each hero gets the full amount: 100 with three heroes hands out 300.
        if (warrior::WarriorCurInfo* hero = heroOn(position)) hero->addExp(exp);
    }
}
