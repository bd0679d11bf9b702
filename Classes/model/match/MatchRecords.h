#pragma once

#include "model/Model.h"

// The records of a cup; the cross-server cup shares them.
namespace match {

// How many players a round starts with: 2 the final, 4 and 8 the semi- and quarter-finals, 16 and above the
// qualifying rounds; 1 when the final is over, kNoRound before the day's first round.
using MatchFinalCat = unsigned;
constexpr MatchFinalCat kFinalOver = 1, kNoRound = 65536;

// How a player is shown.
struct OppDesp : ValueObjcet {
    static OppDesp* create() { return engine::construct<OppDesp>(); }
    // The dress when there is one, else the leading hero.
    unsigned getPortraitId() const { return ldid != 0 ? ldid : lid; }

    unsigned lid = 0, ldid = 0;
    std::uint16_t lv = 0;
    std::string name;
};

// One occupied place of a line-up.
struct FormationInfo : ValueObjcet {
    static FormationInfo* create(JsonView json);

    std::uint16_t lv = 0;
    std::uint8_t pid = 0;
    unsigned sid = 0;
};

// One side of a pairing.
struct VSPlayer : ValueObjcet {
    static VSPlayer* create();
    // Sorted by place.
    void parseFormation(JsonView list);

    bool isWin = false, isLose = false;
    RefPtr<OppDesp> oppDesp;
    ArrayOf<FormationInfo> formation;
    unsigned rate = 0;
    bool isShown = false;
};

// A pairing of the bracket, keyed by (finalNum, mid). Posts "update vs info" and "match replay".
class VSInfo : public ValueObjcet {
public:
    static VSInfo* create();

    virtual bool getIsSwitched() const { return isSwitched; }
    virtual void setIsSwitched(bool switched) { isSwitched = switched; }

    // The cross-server form of a pairing.
    void parse(JsonView json);
    // Shows the result, or hides it.
    void setWatched(bool watched);
    // Reveals as far as the round `stage` allows.
    void refreshWithFinalCat(MatchFinalCat stage);
    void showPlayers(bool shown);
    VSPlayer* winner() const { return winUser == 1 ? player1.get() : winUser == 2 ? player2.get() : nullptr; }

    // player1 did not come from the upper feeder, and is drawn second.
    bool isSwitched = false;
    unsigned finalNum = 0, mid = 1;
    unsigned winUser = 0;  // 0 undecided, else the side that won
    RefPtr<VSPlayer> player1, player2;
    bool same1 = false;
    std::string server1;
    bool same2 = false;
    std::string server2;
    double odds1 = 0, odds2 = 0;
    bool self1 = false, self2 = false;
    bool watched = false;

private:
    void markResult(bool shown);
};

// One of the player's own matches. Posts "update match award status".
struct MatchInfo : ValueObjcet {
    static MatchInfo* create();
    void parse(JsonView json);
    void refreshWithFinalCat(MatchFinalCat stage);

    unsigned finalNum = 0, mid = 1;
    RefPtr<OppDesp> oppDesp;
    bool status = false;  // its reward was collected
    bool win = false;
    bool watched = true;
};

// A bet of the player. Posts "update betInfo".
struct BetInfo : ValueObjcet {
    unsigned id = 0, finalNum = 0, mid = 1;
    std::uint8_t betUser = 1;  // the side bet on
    std::uint8_t result = 1;   // 0 pending, 1 won, 2 lost
    bool status = false;       // its reward was collected
};

struct MatchRankInfo : ValueObjcet {
    void parse(JsonView json);

    unsigned uid = 0, lv = 0;
    std::string name;
    unsigned lid = 0, ldid = 0, score = 0;
};

// These take the members that are present, into the record given or else a new one.
OppDesp* parseOppDesp(JsonView json, OppDesp* record = nullptr);
// Posts "update betInfo" on the bet.
BetInfo* parseBetResult(JsonView json, BetInfo* record = nullptr);

// By position, a stable sort.
void sortVS(const ArrayOf<VSInfo>& pairings);

}  // namespace match
