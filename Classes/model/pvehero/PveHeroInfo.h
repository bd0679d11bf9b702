#pragma once

#include "model/Model.h"

namespace pveHero {

// One of the face-down cards that a win may leave.
struct HeroCardInfo : ValueObjcet {
    static ArrayOf<HeroCardInfo> parseAll(JsonView cards);
    bool isDrawn() const { return state == 1; }

    unsigned type = 0, id = 0, count = 0;  // an award
    unsigned state = 0;
};

struct PveHeroAchieveReward : ValueObjcet {
    PveHeroAchieveReward(const TableRow& row, unsigned column)
        : type(row.asUInt(column)), id(row.asUInt(column + 1)), count(row.asUInt(column + 2)) {}

    unsigned type, id, count;
};

// One stage of the hero campaign.
struct PveHeroMap : ValueObjcet {
    explicit PveHeroMap(const TableRow& row);

    // Replaces the cards, unless the value is null.
    void parseHeroCard(JsonView json);
    // Counts one draw; the last one ends the set.
    void rewardItem();
    unsigned findRewardNum() const { return rewardNum; }

    unsigned mapId, cid;
    std::string name;
    unsigned dayTimes;  // free runs a day
    unsigned power;
    unsigned dropType, dropId;  // the award on show
    unsigned drawMax;
    unsigned achieveId;
    std::string desc;

    unsigned todayTimes = 0;
    unsigned score = 0;      // 0 until it is won
    unsigned rewardNum = 0;  // cards drawn from the current set
    ArrayOf<HeroCardInfo> cards;
    bool cleared = false;
};

struct PveHeroChapterInfo : ValueObjcet {
    bool canReward() const { return rewardNum < achieves.size(); }
    bool allReward() const { return !canReward(); }
    void setOpenNum(unsigned stages) { openNum = std::min(stages, maps.size()); }

    unsigned cid = 0;
    unsigned unlockMapId = 0;  // the stage of the normal campaign that lists it
    ArrayOf<PveHeroMap> maps;
    ArrayOf<PveHeroAchieveReward> achieveRewards;  // in the order in which they are claimed

    std::vector<unsigned> achieves;  // completed
    unsigned openNum = 0;            // stages open
    unsigned rewardNum = 0;          // achievement rewards claimed
    bool needUpdate = true;
};

}  // namespace pveHero
