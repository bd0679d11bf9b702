#pragma once

#include "model/match/MatchRecords.h"

namespace match {

// When a qualifying round starts.
struct MatchTime : ValueObjcet {
    explicit MatchTime(const TableRow& row) : round(row.asInt(0)), hour(row.asInt(1)), minute(row.asInt(2)) {}

    int round, hour, minute;
};

// The cup's prices and hours, and its day's schedule.
class MatchConfig : public ValueObjcet {
public:
    static MatchConfig* create() { return engine::construct<MatchConfig>(); }
    void parseMatchConfig(const TableRow& row);
    void parseMatchTime(const Table& rows);

    // Bet items for a pairing of that stage; 0 for stages without bets.
    unsigned getBetCost(MatchFinalCat stage) const;
    // "HH:00", when bets on that stage close; empty for stages without bets.
    std::string getMatchEndTime(MatchFinalCat stage) const;

    // Rounds 1 to roundCount qualify, the next three are the last eight, four and two.
    unsigned getStartTimeOfMatch(std::uint8_t round) const;
    // Until then a started round's results stay hidden.
    unsigned getEndTimeOfMatch(std::uint8_t round) const;
    // The round that has started, or with `live` the round whose results may be shown.
    MatchFinalCat getMatching(bool live) const;

    // Seconds that the results of a round from the last qualifying one on stay hidden.
    static unsigned liveTime();
    // That hour and minute of the server's day.
    static unsigned today(int hour, int minute = 0);

    std::uint8_t betCost8 = 0, betCost4 = 0, betCost2 = 0;
    std::uint8_t checkHour = 0;  // the first daily renewal of the cup data
    std::uint8_t top8Hour = 0, top4Hour = 0, finalHour = 0;
    std::uint8_t signUpHour = 0;
    std::uint8_t top8ShowHour = 0;  // from then on the quarter-finals are current
    DictionaryOf<MatchTime> roundTimes;
    unsigned roundCount = 0;
};

}  // namespace match
