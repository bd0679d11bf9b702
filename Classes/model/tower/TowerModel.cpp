/*
 * Holds the state of the tower: progress, buffs, the fight result, both rank lists and a stored
 * battle. Server replies are parsed into these objects, and an event follows for the screens. A
 * timer that renews itself marks the state as unsynced at each change of day, until tower_get
 * brings new data. Rank requests are sent only when the held list is too old or the caller forces
 * it.
 */
#include "model/tower/TowerModel.h"

#include <cmath>

#include "model/DataManager.h"
#include "model/Lists.h"
#include "model/battle/BattleEvents.h"
#include "model/battle/BattleModel.h"
#include "model/tower/TowerEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

using namespace tower;

namespace {

constexpr int kRankFreshSeconds = 600;

}  // namespace

// The daily timer calls back into this object, so it must not outlive it.
TowerModel::~TowerModel() { serverTimers()->unscheduleAllForTarget(this); }

bool TowerModel::init() {
    m_info = TowerInfo::create();
    m_add = engine::construct<TowerAdd>();
    m_status = engine::construct<TowerStatus>();
    // Clearing first keeps a second init from doubling the rows; those whose first column is 0 are
    // skipped.
    m_continues.clear();
    for (const TableRow& row : readTable("data/towercontinue"))
        if (row.asInt(0) != 0) m_continues.add(engine::construct<TowerContinueData>(row));
    m_exchanges = readRecords<TowerExchangeInfo>("data/tower_exchange");
    dailyReset();
    return Model::init();
}

// Runs once from init and then from its own timer. Old timers are dropped before the new one is
// set, so just one is pending; this removes every server timer that targets this model.
void TowerModel::dailyReset(float) {
    setSynced(false);
    serverTimers()->unscheduleAllForTarget(this);
    const unsigned now = serverTime();
    serverTimers()->scheduleOnce({this, &TowerModel::dailyReset},
                                 static_cast<float>(TimeUtil::getTimeDiffToTomorrow(now)));
}

void TowerModel::tower_get(const Json::Value& tower, bool notify) {
    m_info->parse(tower);
    setSynced();
    if (notify) postNotification(kUpdateTowerInfo);
}

void TowerModel::tower_add(const Json::Value& value) {
    m_add->parse(value);
    postNotification(kUpdateTowerAdd);
}

void TowerModel::AddTowerScores(int delta) {
    if (delta != 0) m_info->scores = static_cast<std::uint16_t>(m_info->scores + delta);
}

void TowerModel::ClearTowerBuff() {
    m_info->buffs.clear();
    m_info->needChooseBuff = false;
}

// Does nothing unless a fight result object already exists. The buffs are replaced, not added to.
void TowerModel::SetFightResult(const Json::Value& value) {
    if (!m_status || !m_status->fightResult) return;
    JsonView data(value);
    TowerFightResult* result = m_status->fightResult;
    data.read("win", result->win);
    m_status->inBattle = true;
    result->buffs.clear();
    for (JsonView buff : data["buff"].elements()) result->buffs.add(TowerBuff::create(buff));
}

void TowerModel::SetInBattle(bool inBattle) {
    if (m_status) m_status->inBattle = inBattle;
}

void TowerModel::SetCurrentType(NavigationType type) {
    if (m_status) m_status->currentType = type;
}

void TowerModel::SetNeedChooseBuf(bool need) {
    if (m_info) m_info->needChooseBuff = need;
}

// The power of 1.12 is cut to a whole number before the factor is applied. At level 20 the
// exponent is 59 / 3, the power about 9.29, and a factor of 100 costs 900.
unsigned TowerModel::getNeedCoins(TowerContinueData* row) const {
    if (!row || row->coinFactor == 0) return 0;
    const float exponent = static_cast<float>(3 * static_cast<int>(player()->getUserLv()) - 1) / 3.0f;
    return row->coinFactor * static_cast<unsigned>(std::pow(1.12f, exponent));
}

void TowerModel::getExchangeArray(engine::Array* out) const { fillArray(out, m_exchanges); }

void TowerModel::updateTowerRank(bool force) {
    const unsigned now = serverTime();
    // A list from 23:55 is stale at 00:01 although only six minutes old, because the day differs.
    // A time of 0 means none was received.
    const bool fresh = m_rankTime != 0 && TimeUtil::isSameDay(m_rankTime, now) &&
                       TimeUtil::getDiff(m_rankTime, now) < kRankFreshSeconds;
    if (force || !fresh) httpClient()->towerRank();
}

void TowerModel::updateTowerOldRank() {
    if (m_oldRankDay != TimeUtil::getStartTimeOfToday(serverTime())) httpClient()->towerOldRank();
}

// Equal scores share a rank and the next score takes the following number: 30, 30, 25 become 1, 1,
// 2. Only neighbours are compared, so the list must arrive ordered by mnum.
void TowerModel::fillRanks(engine::Array* ranks, JsonView list) {
    ranks->removeAllObjects();
    unsigned rank = 0;
    bool first = true;
    std::uint16_t previous = 0;
    for (JsonView element : list.elements()) {
        auto* row = engine::construct<TowerRankInfo>();
        row->parse(element);
        // Without the first flag, a leading mnum of 0 would equal the initial previous value and
        // get rank 0.
        if (first || row->mnum != previous) ++rank;
        first = false;
        previous = row->mnum;
        row->rank = static_cast<std::uint16_t>(rank);
        ranks->addObject(row);
    }
}

void TowerModel::updateTowerRanks(const Json::Value& list, const Json::Value& myRank, unsigned replyTime) {
    fillRanks(m_ranks, list);
    m_myRank = JsonView(myRank).asUInt();
    m_rankTime = replyTime;
    postNotification(kUpdateTowerRank);
}

void TowerModel::updateTowerOldRanks(const Json::Value& list) {
    // Storing the start of the day lets updateTowerOldRank ask once per day after a reply.
    m_oldRankDay = TimeUtil::getStartTimeOfToday(serverTime());
    fillRanks(m_oldRanks, list);
    postNotification(kUpdateTowerOldRank);
}

void TowerModel::cacheBattleInfo() { models()->getBattleModel()->serilization(m_battle); }

// The battle model is filled from the stored copy before the event, so that observers starting the
// battle find its data in place.
void TowerModel::replayBattle() {
    if (!isCanReplayBattle()) return;
    models()->getBattleModel()->parseInfo(m_battle);
    globalEvents()->postNotification(kStartBattle, engine::Integer::create(0));
}
