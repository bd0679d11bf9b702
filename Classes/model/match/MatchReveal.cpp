/*
 * Works with two rounds from the config: getMatching(false), the one that has started, and
 * getMatching(true), the one whose results are still held back. A watched replay reveals its
 * pairing ahead of the second and is kept as a bit in m_vsWatchedMask. watchReplay sets and stores
 * the bits, readSavedData loads them, and revealParsed applies them, so saved marks must be loaded
 * before parsed pairings are revealed. Marks count for a single day.
 */
#include "engine/base/Settings.h"
#include "model/match/MatchEvents.h"
#include "model/match/MatchModel.h"
#include "model/match/WatchedMarks.h"
#include "utils/TimeUtil.h"

// When the cup fetches its data again and what it may show, by the clock and the replays watched.
using namespace match;

namespace {

constexpr const char* kMatchWatched = "KEY_MATCH_WATCHED";
constexpr const char* kVsWatched = "KEY_VS_MATCH_WATCHED";
constexpr const char* kWatchedTime = "KEY_MATCH_WATCHED_TIME";

engine::Settings& store() { return engine::Settings::shared(); }

// The bit of a pairing of the last eight: (8, 1..4) 0 to 3, (4, 1..2) 4 and 5, (2, 1) 6.
int pairingBit(unsigned finalNum, unsigned mid) { return static_cast<int>(mid + 7 - finalNum); }

// Negative once the moment has passed, which refreshTime relies on.
int secondsUntil(unsigned moment, unsigned now) { return TimeUtil::getDiff(now, moment); }

}  // namespace

// Relies on m_matches running from the newest round to the oldest: the first match put in out may
// stay hidden, and each later one is set to watched. With revealed 8, a first match of round 8
// keeps its watched value, while one of round 16 becomes watched. Although const, the method
// changes the records.
void MatchModel::getMatchInfoVec(engine::Array* out) const {
    if (!out) return;
    out->removeAllObjects();
    const MatchFinalCat started = m_config->getMatching(false), revealed = m_config->getMatching(true);
    for (MatchInfo* own : m_matches) {
        if (own->finalNum < started) continue;
        own->watched = out->empty() ? own->watched || revealed < own->finalNum : true;
        out->addObject(own);
    }
}

void MatchModel::getVSListByFinalNum(MatchFinalCat stage, engine::Array* out) const {
    if (!out) return;
    out->removeAllObjects();
    if (stage < m_config->getMatching(false)) return;
    ArrayOf<VSInfo> list = m_pairings.filter([=](VSInfo* pairing) { return pairing->finalNum == stage; });
    sortVS(list);
    out->addObjectsFromArray(list);
}

// With started 4 and revealed 8, the quarter-finals stay open while one of them is unwatched; then
// the stage moves on to 4. A revealed round without pairings does not hold the bracket back.
MatchFinalCat MatchModel::getMatching() const {
    const MatchFinalCat started = m_config->getMatching(false), revealed = m_config->getMatching(true);
    if (started == 8 || started == revealed) return started;
    ArrayOf<VSInfo> list;
    getVSListByFinalNum(revealed, list);
    return list.find([](VSInfo* pairing) { return !pairing->watched; }) ? revealed : started;
}

int MatchModel::checkTime() const {
    const unsigned now = serverTime();
    if (m_processTime == 0 || m_processTime <= TimeUtil::getStartTimeOfToday(now)) return 0;
    const unsigned check = MatchConfig::today(m_config->checkHour), top8 = MatchConfig::today(m_config->top8Hour),
                   top4 = MatchConfig::today(m_config->top4Hour), final = MatchConfig::today(m_config->finalHour);
    // A point passed since the last fetch makes the data stale. With top8Hour 12 and top4Hour 14,
    // data from 11:00 gives 0 at 13:00, while data from 12:30 gives the seconds until 14:00.
    for (unsigned point : {check, top8, top4})
        if (point < now && point >= m_processTime) return 0;
    // The extra second puts the next check past midnight, when the first test finds the data to be
    // from an earlier day.
    if (final < now) return final >= m_processTime ? 0 : TimeUtil::getTimeDiffToTomorrow(now) + 1;
    if (top4 < now) return secondsUntil(final, now);
    if (top8 < now) return secondsUntil(top4, now);
    if (check < now) return secondsUntil(top8, now);
    return -1;
}

int MatchModel::refreshTime() const {
    const unsigned now = serverTime();
    const int hidden = static_cast<int>(MatchConfig::liveTime());
    const unsigned final = MatchConfig::today(m_config->finalHour), top4 = MatchConfig::today(m_config->top4Hour),
                   top8 = MatchConfig::today(m_config->top8Hour), show = MatchConfig::today(m_config->top8ShowHour);
    // secondsUntil is negative here, so the sum is what remains of the hiding time: with 600
    // hidden seconds, 100 seconds after the final gives 500, and 700 seconds after gives -100,
    // meaning never.
    if (now > final) return secondsUntil(final, now) + hidden;
    if (now > top4) return secondsUntil(top4, now) + hidden;
    if (now > top8) return secondsUntil(top8, now) + hidden;
    if (now > show) return secondsUntil(top8, now);
    const unsigned rounds = m_config->roundCount;
    if (now > m_config->getEndTimeOfMatch(static_cast<std::uint8_t>(rounds))) return secondsUntil(show, now);
    // Walks back from the last round, so the first one found to have started is the latest.
    // Stopping at 1 keeps the unsigned counter from wrapping below 0.
    for (unsigned round = rounds; round >= 1; --round) {
        const auto n = static_cast<std::uint8_t>(round);
        if (now > m_config->getStartTimeOfMatch(n)) return secondsUntil(m_config->getEndTimeOfMatch(n), now);
    }
    if (now > TimeUtil::getStartTimeOfToday(now)) return secondsUntil(m_config->getStartTimeOfMatch(1), now);
    return -1;
}

// Goes by the started round, not the revealed one, so finished rounds show their results without
// waiting out the hiding time. The watched marks are not changed.
void MatchModel::refreshWatchedMatch() {
    const MatchFinalCat started = m_config->getMatching(false);
    for (MatchInfo* own : m_matches) own->refreshWithFinalCat(started);
    for (VSInfo* pairing : m_pairings) {
        pairing->refreshWithFinalCat(started);
        // refreshWithFinalCat hides the players of round 8 while started is 16 or more; this shows
        // them again, without the result.
        if (pairing->finalNum == 8 && started > 7) pairing->showPlayers(true);
    }
    postNotification(kUpdateMatchList);
    postNotification(kUpdateVSList);
}

void MatchModel::revealParsed(VSInfo* pairing) {
    const MatchFinalCat started = m_config->getMatching(false), revealed = m_config->getMatching(true);
    // Set directly, not through setWatched, so that a marked pairing is already watched when
    // refreshWithFinalCat shows it and no kMatchReplay is posted.
    pairing->watched = isMarked(pairingBit(pairing->finalNum, pairing->mid));
    pairing->refreshWithFinalCat(revealed);
    if (pairing->finalNum < revealed) {
        // The winner of a feeder whose replay was watched is known.
        // Wide enough for any place and stage that a reply gives, so that none overflows.
        const long long d = static_cast<long long>(pairing->mid) - static_cast<long long>(pairing->finalNum);
        // These are the feeders' pairingBit values: (4, 2) has d -2 and bits 2 and 3, the pairings
        // (8, 3) and (8, 4); (2, 1) has d -1 and bits 4 and 5. For round 8 both come out negative
        // and isMarked rejects them.
        long long upper = 2 * d + 6, lower = 2 * d + 7;
        if (pairing->isSwitched) std::swap(upper, lower);
        if (isMarked(upper)) pairing->player1->isShown = true;
        if (isMarked(lower)) pairing->player2->isShown = true;
    }
    if (pairing->finalNum == 8 && started > 7) pairing->showPlayers(true);
}

void MatchModel::watchReplay(MatchInfo* own) {
    if (own) watchReplay(own->finalNum, own->mid);
}

void MatchModel::watchReplay(VSInfo* pairing) {
    if (pairing) watchReplay(pairing->finalNum, pairing->mid);
}

void MatchModel::watchReplay(unsigned finalNum, unsigned mid) {
    // Must run first, or a new bit would join a mask left from yesterday and be saved under
    // today's time.
    forgetStaleMarks();
    if (MatchInfo* own = getMatchInfo(finalNum, mid); own && !own->watched) {
        own->watched = true;
        own->postNotification(kUpdateMatchAwardStatus);
        m_lastWatchedFinalNum = own->finalNum;
    }
    if (VSInfo* pairing = getVSInfo(finalNum, mid); pairing && !pairing->watched) {
        pairing->setWatched(true);
        const int bit = pairingBit(finalNum, mid);
        if (bit >= 0 && bit < 32) m_vsWatchedMask |= 1u << bit;
        // The winner moves to one slot of the next round: (8, 3) feeds (4, 2), and the odd mid
        // makes it the upper feeder, so player1 is shown there, or player2 if that pairing is
        // switched.
        if (VSInfo* next = getVSInfo(finalNum / 2, (mid + 1) / 2)) {
            const bool upperSlot = (mid % 2 == 1) == !next->isSwitched;
            (upperSlot ? next->player1 : next->player2)->isShown = true;
            next->postNotification(kMatchReplay);
        }
    }
    m_marksTime = serverTime();
    store().setIntegerForKey(watchedKey(kMatchWatched), static_cast<int>(m_lastWatchedFinalNum));
    store().setIntegerForKey(watchedKey(kVsWatched), static_cast<int>(m_vsWatchedMask));
    store().setIntegerForKey(watchedKey(kWatchedTime), static_cast<int>(m_marksTime));
}

void MatchModel::readSavedData() {
    const auto saved = static_cast<unsigned>(store().getIntegerForKey(watchedKey(kWatchedTime)));
    const unsigned now = serverTime();
    // The mask holds no date, so bits from another day would reveal the wrong results. A saved
    // time ahead of now is refused as well.
    if (saved <= TimeUtil::getStartTimeOfToday(now) || saved > now) return forgetMarks();
    m_lastWatchedFinalNum = static_cast<unsigned>(store().getIntegerForKey(watchedKey(kMatchWatched)));
    m_vsWatchedMask = static_cast<unsigned>(store().getIntegerForKey(watchedKey(kVsWatched)));
    m_marksTime = saved;
}

void MatchModel::forgetStaleMarks() {
    if (m_marksTime != 0 && !TimeUtil::isSameDay(m_marksTime, serverTime())) forgetMarks();
}

// Clears the members alone; the stored settings stay until the next watchReplay overwrites them.
void MatchModel::forgetMarks() {
    m_vsWatchedMask = 0;
    m_lastWatchedFinalNum = kNoRound;
    m_marksTime = 0;
}
