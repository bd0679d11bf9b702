#pragma once

#include "model/match/MatchRecords.h"

namespace marchServer {

// A bet of the player.
struct Bet : ValueObjcet {
    static Bet* create(JsonView json);

    unsigned finalNum = 0, mid = 0;
    unsigned winner = 0;  // the side bet on
    unsigned betValue = 0;
    bool drawn = false;  // its reward was collected
};

// A match reward collected.
struct MReward : ValueObjcet {
    unsigned finalNum = 0, mid = 0;
};

// A cheer reward collected, of tier lv.
struct CReward : ValueObjcet {
    unsigned finalNum = 0, mid = 0, lv = 0;
};

// The player's own cup record.
struct CrossUser : ValueObjcet {
    static CrossUser* create() { return engine::construct<CrossUser>(); }
    void parse(JsonView json);

    unsigned cheerNum = 0;   // cheers given in this cup
    unsigned worshipTs = 0;  // the last worship of the champion
    ArrayOf<Bet> bets;
    ArrayOf<MReward> mRewards;
    ArrayOf<CReward> cRewards;
};

// The champion of the last cup.
struct CrossChampion : ValueObjcet {
    static CrossChampion* create() { return engine::construct<CrossChampion>(); }
    void parse(JsonView json);
    bool exists() const { return player && player->oppDesp->lv != 0; }

    bool same = false;  // plays for the own server
    std::string server;
    RefPtr<match::VSPlayer> player = match::VSPlayer::create();
};

// The cheers of a pairing's two sides, as fetched at `time`.
struct CheerInfo : ValueObjcet {
    unsigned cheerNum1 = 0, cheerNum2 = 0;
    unsigned finalNum = 0, mid = 0;
    unsigned time = 0;
};

// A reward that may be claimed.
struct RewardInfo : ValueObjcet {
    enum Kind : unsigned { kMatchReward = 0, kBetReward = 1, kCheerReward = 3 };

    unsigned type = kMatchReward;
    std::string name;  // of the pairing's winner
    unsigned lv = 0;   // the cheer tier
    unsigned finalNum = 0, mid = 0;
};

// A row of the cheer bonus caps and cheer rewards of a stage.
struct MatchServerConfig : ValueObjcet {
    explicit MatchServerConfig(const TableRow& row)
        : finalNum(row.asInt(0)),
          limit(row.asFloat(1)),
          lv(row.asInt(2)),
          type(row.asInt(3)),
          id(row.asInt(4)),
          num(row.asInt(5)) {}

    int finalNum;
    float limit;  // the cap of the cheer bonus, as a fraction
    int lv;       // the cheer tier 1 to 3; 0 for a row that is no reward
    int type, id, num;
};

// The hour at which a stage is fought.
struct MatchServerTime : ValueObjcet {
    explicit MatchServerTime(const TableRow& row)
        : finalNum(row.asInt(0)), hour(static_cast<unsigned>(row.asDouble(1))) {}

    int finalNum;
    unsigned hour;
};

}  // namespace marchServer
