#pragma once

#include "model/Model.h"
#include "model/drop/Award.h"

namespace pveHero {

// One of the face-down cards that a win may leave, with the award under it.
struct HeroCardInfo : ValueObjcet, drop::Award {
    static ArrayOf<HeroCardInfo> parseAll(JsonView cards);
    bool isDrawn() const { return state == 1; }

    unsigned state = 0;
};

// What meeting a number of a chapter's conditions gives.
struct PveHeroAchieveReward : ValueObjcet, drop::Award {
    PveHeroAchieveReward(const TableRow& row, unsigned column) : Award(Award::fromRow(row, column)) {}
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
