/*
 * Works out the cup's times for the server's current day from a settings row and the table of
 * qualifying rounds. Both parse methods have to fill the object before the times mean anything.
 * getEndTimeOfMatch builds on getStartTimeOfMatch, and getMatching compares the current time with
 * both.
 */
#include "model/match/MatchConfig.h"

#include <fmt/format.h>

#include <limits>

#include "model/config/ConfigModel.h"
#include "utils/TimeUtil.h"

namespace match {
namespace {

constexpr unsigned kNever = std::numeric_limits<unsigned>::max();

}  // namespace

void MatchConfig::parseMatchConfig(const TableRow& row) {
    // The order is that of the table's columns: column 1 goes to betCost8, column 9 to
    // top8ShowHour.
    std::uint8_t* fields[] = {&betCost8, &betCost4,  &betCost2,   &checkHour,   &top8Hour,
                              &top4Hour, &finalHour, &signUpHour, &top8ShowHour};
    for (unsigned column = 1; column <= std::size(fields); ++column)
        *fields[column - 1] = static_cast<std::uint8_t>(row.asInt(column));
}

void MatchConfig::parseMatchTime(const Table& rows) {
    roundTimes.clear();
    for (const TableRow& row : rows) {
        auto* time = engine::construct<MatchTime>(row);
        roundTimes.set(time->round, time);
    }
    // Lookups take rounds as numbered from 1 without gaps. MatchModel may later replace this
    // count.
    roundCount = static_cast<unsigned>(rows.size());
}

unsigned MatchConfig::getBetCost(MatchFinalCat stage) const {
    switch (stage) {
    case 8: return betCost8;
    case 4: return betCost4;
    case 2: return betCost2;
    default: return 0;
    }
}

std::string MatchConfig::getMatchEndTime(MatchFinalCat stage) const {
    switch (stage) {
    case 8: return fmt::format("{:02d}:00", top8Hour);
    case 4: return fmt::format("{:02d}:00", top4Hour);
    case 2: return fmt::format("{:02d}:00", finalHour);
    default: return {};
    }
}

unsigned MatchConfig::liveTime() { return configUInt("MATCH_LIVE_TIME"); }

unsigned MatchConfig::today(int hour, int minute) { return TimeUtil::getTimeToday(serverTime(), hour, minute, 0); }

unsigned MatchConfig::getStartTimeOfMatch(std::uint8_t round) const {
    if (round >= 1 && round <= roundCount) {
        MatchTime* time = roundTimes.at(round);
        // A round without a row gets a start that the clock does not reach.
        return time ? today(time->hour, time->minute) : kNever;
    }
    // With three qualifying rounds, 4, 5 and 6 are the last eight, four and two; 0 and 7 give the
    // start of tomorrow.
    if (round == roundCount + 1) return today(top8Hour);
    if (round == roundCount + 2) return today(top4Hour);
    if (round == roundCount + 3) return today(finalHour);
    return TimeUtil::getStartTimeOfTomorrow(serverTime());
}

unsigned MatchConfig::getEndTimeOfMatch(std::uint8_t round) const {
    if (round < roundCount) return getStartTimeOfMatch(static_cast<std::uint8_t>(round + 1));
    return getStartTimeOfMatch(round) + liveTime();
}

MatchFinalCat MatchConfig::getMatching(bool live) const {
    const unsigned now = serverTime();
    const unsigned hidden = live ? liveTime() : 0;
    // Latest stage first, so the first hit wins. With hours 20, 21 and 22 and 3600 hidden seconds,
    // 21:30 gives 2, but 4 with `live`.
    if (now >= today(finalHour) + hidden) return kFinalOver;
    if (now >= today(top4Hour) + hidden) return 2;
    if (now >= today(top8Hour) + hidden) return 4;
    if (now >= (live ? today(top8Hour) : today(top8ShowHour))) return 8;
    for (unsigned round = roundCount; round >= 1; --round) {
        const auto n = static_cast<std::uint8_t>(round);
        if (now >= (live ? getEndTimeOfMatch(n) : getStartTimeOfMatch(n))) {
            const unsigned shift = roundCount + 1 - round;
            // With three rounds, round 3 gives 16 and round 1 gives 64. Shifting a 32-bit value by
            // 32 or more would be undefined.
            return shift < 32 ? 8u << shift : 0;
        }
    }
    return kNoRound;
}

}  // namespace match
