/*
 * Keeps the line-up of engineers and works out which positions are open at the player's level.
 * Line-up and level may arrive in either order: updateLockStatus() does nothing until both are
 * known, so the later one opens the positions. Each parsed line-up builds new position objects, so
 * don't keep old pointers.
 */
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamEvents.h"

using namespace gundam_engineer_formation;

bool GundamEngineerFModel::init() {
    m_unlocks = readRecordsById<Unlock>("data/gundam_engineer_unlock");
    return Model::init();
}

void GundamEngineerFModel::parseFomations(JsonView json) {
    m_positions.clear();
    for (unsigned pos = 1; pos <= kPositions; ++pos)
        m_positions.add(engine::construct<Position>(pos, engineerAt(json, pos)));
    // Must come before updateLockStatus(), which returns at once while unsynced. That call passes
    // false because the update is posted right after it.
    setSynced();
    updateLockStatus(false);
    postNotification(kGundamEFormationUpdate);
}

void GundamEngineerFModel::joinFormation(JsonView args) {
    Position* position = getPosInfoById(args["pos"].asUInt());
    if (!position) return;
    position->wid = args["wid"].asUInt();
    postNotification(kGundamEFormationUpdate);
    postNotification(kGundamEFormationJoin);
}

void GundamEngineerFModel::updateLockStatusByLv(unsigned playerLevel) {
    m_playerLevel = playerLevel;
    updateLockStatus(true);
}

void GundamEngineerFModel::updateLockStatus(bool notify) {
    if (!isSynced() || m_playerLevel == 0) return;
    for (Position* position : m_positions) position->unlocked = isPosUnlock(position->slot, m_playerLevel);
    m_unlocked = m_positions.filter([](Position* position) { return position->unlocked; });
    if (notify && !m_unlocked.empty()) postNotification(kGundamEFormationUpdate);
}

// A wid of 0 matches the first empty position, so pass a real hero.
GundamEngineerPosInfo* GundamEngineerFModel::getPosInfoByWid(unsigned wid) const {
    return m_positions.find([&](Position* position) { return position->wid == wid; });
}

unsigned GundamEngineerFModel::getUnlockLevel(unsigned slot) const {
    Unlock* row = getUnlockConfig(slot);
    return row ? row->unlockLevel : 0;
}
