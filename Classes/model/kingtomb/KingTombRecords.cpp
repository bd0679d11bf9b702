/*
 * Fills the tomb records from table rows and server JSON, and computes from them what a tomb has
 * produced, what state it is in and what a speed-up costs. A kingTombInfo owns two production
 * records, the player's and the other occupant's, and hands its end time to both. Production is
 * not stored: it is worked out on demand from the start, speed-up and end times against the server
 * clock. Rates per tomb type come from the item table through KingTombModel.
 */
#include "model/kingtomb/KingTombRecords.h"

#include <cmath>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropModel.h"
#include "model/kingtomb/KingTombModel.h"
#include "utils/TimeUtil.h"

namespace kingTomb {
namespace {

constexpr int kFirstTypeColumn = 2, kTombTypes = 5;

// Replaces the old drops. An entry that parseDrop gives null for is left out, so the list can be
// shorter than the JSON array.
void readDrops(JsonView list, const ArrayOf<drop::Drop>& into) {
    into.clear();
    for (JsonView json : list.elements())
        if (drop::Drop* award = models()->getDropModel()->parseDrop(json)) into.add(award);
}

}  // namespace

kingTombItemInfo::kingTombItemInfo(const TableRow& row)
    : m_id(row.asUInt(0)), m_itemId(row.asUInt(1)), m_itemType(row.asUInt(kFirstTypeColumn + kTombTypes)) {
    // Columns 2 to 6 hold the hourly counts of tomb types 1 to 5, so type 3 is read from column 4.
    // The item type follows in column 7.
    for (int type = 1; type <= kTombTypes; ++type)
        m_perHour.set(type, engine::Integer::create(row.asInt(kFirstTypeColumn + type - 1)));
}

void kingTombBaseInfo::parse(JsonView json) {
    json.read("treasureType", m_type);
    json.read("occupyTs", m_occupyTs);
    m_coinOutput = json["coinOutput"].asDouble(m_coinOutput);
    json.read("extraOutputType", m_extraType);
    json.read("speedUpTs", m_speedUpTs);
    // A speed-up time ahead of the server clock is pulled back to now, since the output sums
    // subtract it from the present.
    m_speedUpTs = std::min(m_speedUpTs, serverTime());
}

unsigned kingTombBaseInfo::countedUntil() {
    const unsigned now = serverTime();
    // Without an end time the first call sets it to the present, which is why this method and the
    // output getters are not const. Later calls then count to that moment.
    if (m_endTs == 0) m_endTs = now;
    return std::min(now, m_endTs);
}

unsigned kingTombBaseInfo::getOutputNum() {
    const unsigned until = countedUntil();
    if (m_occupyTs > until) return 0;
    double coins = (static_cast<double>(until) - m_occupyTs) * m_coinOutput;
    if (m_speedUpTs != 0) {
        // Single rate up to the speed-up, double after it. Started at 1000, sped up at 1600 and
        // counted to 2000 at 0.5 coins a second: 300 + 400 = 700.
        coins = (static_cast<double>(m_speedUpTs) - m_occupyTs) * m_coinOutput +
                2 * ((static_cast<double>(until) - m_speedUpTs) * m_coinOutput);
    }
    return coins > 0 ? static_cast<unsigned>(coins) : 0;
}

unsigned kingTombBaseInfo::getOutputItemNum() {
    const unsigned until = countedUntil();
    kingTombItemInfo* row = models()->getKingTombModel()->getTombItemInfo(m_extraType);
    if (!row) return 0;
    auto* perHour = static_cast<engine::Integer*>(row->getItemNumByLv()->objectForKey(m_type));
    if (!perHour || m_occupyTs > until) return 0;
    // Sped-up seconds are doubled before the hours are cut: 5400 plain and 3600 sped-up seconds
    // make 12600, or 3.5 hours. Three full hours count, and at 4 an hour they yield 12.
    const unsigned seconds =
        m_speedUpTs == 0 ? until - m_occupyTs : (m_speedUpTs - m_occupyTs) + 2 * (until - m_speedUpTs);
    const float hours = std::floor(static_cast<float>(seconds) / static_cast<float>(TimeUtil::kHour));
    return static_cast<unsigned>(perHour->getValue()) * static_cast<unsigned>(hours);
}

unsigned kingTombBaseInfo::getSpeedNum() const {
    return static_cast<unsigned>(std::ceil(m_coinOutput * TimeUtil::kHour));
}

void userData::parse(JsonView json) {
    json.read("name", m_name);
    json.read("sid", m_sid);
    json.read("lv", m_lv);
    json.read("die", m_die);
    json.read("uid", m_id);
}

void kingTombInfo::parse(JsonView json) {
    json.read("treasureId", m_id);
    json.read("searchTs", m_searchTs);
    json.read("endTs", m_endTs);
    json.read("isRob", m_isRob);
    json.read("occupyId", m_occupyId);
    if (!m_mine) m_mine = kingTombBaseInfo::create();
    if (!m_other) m_other = kingTombBaseInfo::create();
    // The end time must be handed over here, as kingTombBaseInfo::parse does not read it.
    m_mine->setEndTs(m_endTs);
    m_other->setEndTs(m_endTs);
    m_mine->parse(json);
    m_other->parse(json["occupyInfo"]);
    readDrops(json["bonus"], m_bonus);
    m_defenders.clear();
    m_attackers.clear();
    // Worked out afresh on each parse: one beaten fighter on either side is enough to make it
    // true.
    m_isFight = false;
    for (auto [list, name] : {std::pair{&m_defenders, "defendUserData"}, {&m_attackers, "attackUserData"}}) {
        for (JsonView element : json[name].elements()) {
            userData* fighter = userData::create();
            fighter->parse(element);
            m_isFight = m_isFight || fighter->getDie();
            list->add(fighter);
        }
    }
}

bool kingTombInfo::isTimeLimit() const {
    const unsigned now = serverTime();
    // A search time ahead of the clock is ruled out first, or the unsigned difference below would
    // wrap to a huge age.
    if (theKingTombIsWork() || m_searchTs > now) return false;
    return now - m_searchTs > configUInt("TOMBS_TIMELIMIT");
}

// The order of the tests matters. Robbery outranks the rest, and the end is tested before the
// work, because a finished tomb still has its start time and would otherwise pass as producing.
kingTombInfo::State kingTombInfo::getState() const {
    if (m_isRob) return kRobbed;
    if (m_endTs != 0 && serverTime() >= m_endTs) return kFinished;
    if (theKingTombIsWork()) return kProducing;
    return kFound;
}

unsigned kingTombInfo::getSpeedUpYuan() const {
    // A production that has ended has nothing left to speed up.
    const int left = std::max(TimeUtil::getDiff(serverTime(), m_endTs), 0);
    // A started hour is charged in full: 5400 seconds left count as 2 hours, and none left cost 0.
    const float hours = std::ceil(static_cast<float>(left) / static_cast<float>(TimeUtil::kHour));
    return static_cast<unsigned>(static_cast<double>(hours) * configUInt("TOMBS_SPEED_YUAN"));
}

void AssistBonusInfo::parse(JsonView json) {
    json.read("assistLv", m_assistLv);
    json.read("assistName", m_assistName);
    json.read("treasureType", m_type);
    json.read("addTs", m_addTs);
    json.read("id", m_id);
    // Without the key the drops already held stay, whereas readDrops would clear them.
    if (json.has("bonusData")) readDrops(json["bonusData"], m_bonus);
}

void LogInfo::parse(JsonView json) {
    json.read("treasureType", m_type);
    json.read("name", m_name);
    json.read("lv", m_lv);
    readDrops(json["bonus"], m_bonus);
    readDrops(json["lose"], m_lose);
    json.read("addTs", m_addTs);
}

}  // namespace kingTomb
