/*
 * Derives the state of the cup from the server clock and keeps the watched replays as bits that
 * last for the day. parsePairings fills either list, first by the phase of each pairing's round
 * and then by the watched marks, so a watched replay shows its result even before the round is
 * over. watchReplay sets the marks, reveals the winner in the next round and stores both masks
 * with the time. readSavedData brings them back into memory and has to run before a list is parsed
 * if stored marks are to count there.
 */
#include <fmt/format.h>

#include "engine/base/Settings.h"
#include "model/Lists.h"
#include "model/config/ConfigModel.h"
#include "model/match/WatchedMarks.h"
#include "model/matchserver/MatchServerModel.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"

// Which round of the day is on, what the pairings may show, and the replays watched today.
using match::MatchFinalCat;
using match::VSInfo;

namespace {

// In the order of play: round n is entry n - 1, which roundOf and getTurnByTime both rely on.
constexpr MatchFinalCat kStages[] = {64, 32, 16, 8, 4, 2};
constexpr int kRounds = 6;
constexpr unsigned kPairings = 63;

// The stored low 32 bits keep the keys of old; the rest has keys of its own.
struct MarkKeys {
    const char* low;
    const char* high;
};
constexpr MarkKeys kBracketKeys{"KEY_MATCH_SERVER_WATCHED", "KEY_MATCH_SERVER_WATCHED_HIGH"};
constexpr MarkKeys kServerListKeys{"KEY_VS_MATCH_SERVER_WATCHED", "KEY_VS_MATCH_SERVER_WATCHED_HIGH"};
constexpr const char* kWatchedTime = "KEY_MATCH_SERVER_WATCHED_TIME";

engine::Settings& store() { return engine::Settings::shared(); }

// 1 for the round of 64 to 6 for the final; 0 for no stage of the cup.
int roundOf(MatchFinalCat stage) {
    for (int round = 1; round <= kRounds; ++round)
        if (kStages[round - 1] == stage) return round;
    return 0;
}

int turnHour(int round) { return static_cast<int>(configFloat(fmt::format("MATCH_TURN{}_TIME", round).c_str())); }

// Takes any moment of the wanted day and gives the round's hour on that day, plus the minutes.
unsigned fightTime(unsigned day, int round, unsigned minute = 0) {
    return TimeUtil::getTimeToday(day, turnHour(round), static_cast<int>(minute), 0);
}

// -1 for a key outside the bracket.
int pairingIndex(unsigned finalNum, unsigned mid) {
    // The round of 64 takes bits 0 to 31, the round of 32 bits 32 to 47, and the final, (2, 1),
    // gives 1 + 63 - 2 = 62. Signed arithmetic lets a key that is too low come out negative
    // instead of wrapping round.
    const long index = static_cast<long>(mid) + 63 - static_cast<long>(finalNum);
    return index >= 0 && index < static_cast<long>(kPairings) ? static_cast<int>(index) : -1;
}

// The range check comes before the shift, because shifting by a negative count is undefined;
// callers may pass such an index.
bool holds(MatchServerModel::Marks marks, long index) {
    return index >= 0 && index < static_cast<long>(kPairings) && (marks >> index & 1);
}

// A pairing of the bracket: a stage of the cup, and a place within its round.
bool inBracket(const VSInfo& pairing) {
    // A stage of n players has n / 2 pairings, so stage 16 has mid 1 to 8. Round headers fail this
    // test, as 63 or 31 is no stage.
    return roundOf(pairing.finalNum) != 0 && pairing.mid >= 1 && pairing.mid <= pairing.finalNum / 2;
}

void mark(MatchServerModel::Marks& marks, int index) {
    if (index >= 0) marks |= MatchServerModel::Marks{1} << index;
}

MatchServerModel::Marks readMarks(const MarkKeys& keys) {
    // Bit 31, pairing (64, 32), makes the stored integer negative. Without the cast to 32 unsigned
    // bits its sign would spread into the high half and mark the later rounds as watched.
    const auto low = static_cast<std::uint32_t>(store().getIntegerForKey(match::watchedKey(keys.low)));
    const auto high = static_cast<std::uint32_t>(store().getIntegerForKey(match::watchedKey(keys.high)));
    return MatchServerModel::Marks{high} << 32 | low;
}

void writeMarks(const MarkKeys& keys, MatchServerModel::Marks marks) {
    store().setIntegerForKey(match::watchedKey(keys.low), static_cast<int>(static_cast<std::uint32_t>(marks)));
    store().setIntegerForKey(match::watchedKey(keys.high), static_cast<int>(static_cast<std::uint32_t>(marks >> 32)));
}

}  // namespace

// A stage stays current until the hour of the next round, and the final for the rest of the day.
// Between the hours of rounds 2 and 3 the result is 32.
MatchFinalCat MatchServerModel::getTurnByTime(unsigned time) const {
    if (time < fightTime(time, 1)) return 0;
    for (int round = 1; round < kRounds; ++round)
        if (time < fightTime(time, round + 1)) return kStages[round - 1];
    return kStages[kRounds - 1];
}

MatchServerModel::Turn MatchServerModel::getMatchTurn(MatchFinalCat stage) const {
    const int round = roundOf(stage);
    if (round == 0) return kTurnOver;
    const unsigned now = serverTime(), over = configUInt("MATCH_FIGHT_OVER_TIME");
    // A round opens when the one before it is over; the first has an opening hour of its own. With
    // fights at 12 and 13 o'clock and 10 minutes of fighting, the round of 32 opens at 12:10,
    // fights from 13:00 and is over at 13:10.
    const unsigned opens = round == 1
                               ? TimeUtil::getTimeToday(now, static_cast<int>(configFloat("MATCH_TURN0_TIME")), 0, 0)
                               : fightTime(now, round - 1, over);
    if (now < opens) return kTurnNotOpen;
    if (now < fightTime(now, round)) return kTurnOpen;
    if (now < fightTime(now, round, over)) return kTurnFighting;
    return kTurnOver;
}

bool MatchServerModel::canCheerByF(MatchFinalCat stage) const {
    marchServer::MatchServerTime* row = findTimeByF(stage);
    if (!row) {
        logWarning("no fight hour for cross-server stage {}", stage);
        return false;
    }
    const unsigned now = serverTime();
    // Cheering ends in the hour before the fight: for hour 20 and an end minute of 50 it closes at
    // 19:50.
    return now < TimeUtil::getTimeToday(now, static_cast<int>(row->hour) - 1,
                                        static_cast<int>(configUInt("MATCH_CHEER_END_TIME")), 0);
}

void MatchServerModel::initHttpData() {
    const unsigned now = serverTime();
    // A last time of 0 means no fetch yet. The call leaves that time as it is, so whoever handles
    // the reply has to set it, or each call here asks again.
    if (m_lastInitTime == 0 || !TimeUtil::isSameDay(m_lastInitTime, now) ||
        getTurnByTime(m_lastInitTime) != getTurnByTime(now))
        httpClient()->crossCupInit();
}

void MatchServerModel::parseServerMatches(const Json::Value& list) { parsePairings(list, true); }

void MatchServerModel::parseCrossMatchTable(const Json::Value& list) { parsePairings(list, false); }

void MatchServerModel::parsePairings(JsonView list, bool serverList) {
    // Has to come before the masks are read below, or yesterday's marks would reveal today's
    // results.
    forgetStaleMarks();
    const ArrayOf<VSInfo>& pairings = serverList ? m_serverMatches : m_crossMatchTable;
    const Marks marks = serverList ? m_vsWatchedMask : m_watchedMask;
    const MatchFinalCat current = getTurnByTime(serverTime());
    pairings.clear();
    for (JsonView element : list.elements()) {
        VSInfo* pairing = VSInfo::create();
        pairing->parse(element);
        // Entries outside the bracket are dropped, so the feeder and header sums below work with a
        // real stage and place.
        if (!inBracket(*pairing)) {
            logWarning("the cross-server cup has no pairing {} of stage {}", pairing->mid, pairing->finalNum);
            continue;
        }
        pairings.add(pairing);
        switch (getMatchTurn(pairing->finalNum)) {
        case kTurnOpen: pairing->showPlayers(true); break;
        case kTurnNotOpen:
            pairing->showPlayers(false);
            pairing->setWatched(false);
            break;
        case kTurnFighting:
            pairing->showPlayers(true);
            pairing->setWatched(false);
            break;
        case kTurnOver:
            pairing->showPlayers(true);
            pairing->setWatched(true);
            break;
        }
        // The bracket table shows its last eight whatever the phase of their round.
        if (!serverList && pairing->finalNum == 8) pairing->showPlayers(true);
        // Comes after the phase, so a watched mark overrides the hidden state that an unfinished
        // round has just set.
        if (holds(marks, pairingIndex(pairing->finalNum, pairing->mid))) {
            pairing->showPlayers(true);
            pairing->setWatched(true);
        }
        if (pairing->finalNum < current) {
            // The bit of the pairing that feeds the upper slot; the next bit feeds the lower one.
            // For (16, 3) this is 2 * (3 - 16) + 62 = 36, the bit of (32, 5), and 37 is that of
            // (32, 6). For the round of 64 it is negative, which holds() answers with false.
            const long feeders = 2 * (static_cast<long>(pairing->mid) - static_cast<long>(pairing->finalNum)) + 62;
            if (holds(marks, feeders)) pairing->player1->isShown = true;
            if (holds(marks, feeders + 1)) pairing->player2->isShown = true;
        }
        // The first pairing of a stage brings its header along; the lookup keeps later ones from
        // adding a second.
        if (serverList && pairing->finalNum > 0 && !getMatchInfo(pairing->finalNum - 1, 0)) {
            VSInfo* header = VSInfo::create();
            header->finalNum = pairing->finalNum - 1;
            header->mid = 0;
            pairings.add(header);
        }
    }
}

void MatchServerModel::watchReplay(unsigned finalNum, unsigned mid) {
    forgetStaleMarks();
    VSInfo* listed = getMatchInfo(finalNum, mid);
    VSInfo* bracket = getCrossMatchTableInfo(finalNum, mid);
    const int index = pairingIndex(finalNum, mid);
    // A pairing already shown as watched, as after its round is over, sets no bit in this mask.
    if (listed && !listed->watched) {
        listed->setWatched(true);
        mark(m_vsWatchedMask, index);
    }
    if (bracket) bracket->setWatched(true);
    if (finalNum != 0 && mid != 0) {
        mark(m_watchedMask, index);
        if (listed || bracket) {
            // The winner moves on to the upper slot from an odd pairing, to the lower from an even one.
            const bool upper = mid % 2 == 1;
            // The replay of (32, 5) reveals player1 of (16, 3), and that of (32, 6) player2 of the
            // same pairing. parsePairings repeats this from the marks when the lists are fetched
            // again.
            const unsigned nextFinal = finalNum / 2, nextMid = (mid + 1) / 2;
            VSInfo* nextInBracket = bracket ? getCrossMatchTableInfo(nextFinal, nextMid) : nullptr;
            for (VSInfo* next : {nextInBracket, getMatchInfo(nextFinal, nextMid)})
                if (next) (upper ? next->player1 : next->player2)->isShown = true;
        }
    }
    storeMarks();
}

void MatchServerModel::storeMarks() {
    m_marksTime = serverTime();
    writeMarks(kBracketKeys, m_watchedMask);
    writeMarks(kServerListKeys, m_vsWatchedMask);
    store().setIntegerForKey(match::watchedKey(kWatchedTime), static_cast<int>(m_marksTime));
}

void MatchServerModel::readSavedData() {
    const auto saved = static_cast<unsigned>(store().getIntegerForKey(match::watchedKey(kWatchedTime)));
    const unsigned now = serverTime();
    m_watchedMask = m_vsWatchedMask = 0;
    m_marksTime = 0;
    // Marks from an earlier day, or stamped later than the server's present time, are ignored. The
    // masks were cleared above, so the return leaves none.
    if (saved <= TimeUtil::getStartTimeOfToday(now) || saved > now) return;
    m_watchedMask = readMarks(kBracketKeys);
    m_vsWatchedMask = readMarks(kServerListKeys);
    m_marksTime = saved;
}

// Clears the marks in memory alone. The stored ones stay until storeMarks writes over them, and
// readSavedData rejects them by their time.
void MatchServerModel::forgetStaleMarks() {
    if (m_marksTime != 0 && !TimeUtil::isSameDay(m_marksTime, serverTime())) {
        m_watchedMask = m_vsWatchedMask = 0;
        m_marksTime = 0;
    }
}

bool MatchServerModel::isFirghtDay() const { return TimeUtil::isSameDay(m_lastMatchDate, serverTime()); }

void MatchServerModel::getMatchInfoVec(engine::Array* out) const {
    if (!out) return;
    // A pairing appears once either side is known; headers stay even when their round shows no
    // pairing.
    ArrayOf<VSInfo> shown = m_serverMatches.filter(
        [](VSInfo* pairing) { return pairing->mid == 0 || pairing->player1->isShown || pairing->player2->isShown; });
    // A header's number is one below its stage, so ascending order puts 63 right before the
    // pairings of 64.
    shown.sort([](VSInfo* a, VSInfo* b) { return a->finalNum < b->finalNum; });
    fillArray(out, shown);
}
