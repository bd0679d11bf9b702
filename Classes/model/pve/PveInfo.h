#pragma once

#include "model/battle/BattleDialogInfo.h"

namespace pve {

struct ChapterInfo;

// One stage. Posts "pve map updated".
struct MapInfo : ValueObjcet {
    static constexpr unsigned kUnlimitedRuns = 999;
    static constexpr unsigned kEliteStage = 1, kBossStage = 2;  // mapType

    MapInfo(const TableRow& row, ChapterInfo* chapter);

    unsigned getMapId() const { return mapId; }
    void setTodayTimes(unsigned runs);
    // Applies a sweep.
    void updateRush(JsonView rush);

    unsigned mapId, chapterId;
    std::string name;
    unsigned maxTimes;  // runs a day
    unsigned suggestLev;
    std::string desc;
    unsigned power;
    unsigned steps;             // runs that clear it
    unsigned dropType, dropId;  // the award on show
    unsigned warriorId;         // who announces its battle
    unsigned mapType;
    WeakRef<ChapterInfo> chapter;

    bool opened = false;
    unsigned score = 0;  // stars
    unsigned times = 0, todayTimes = 0;
    unsigned lastBattleTs = 0;
};

// A box for full prestige, open from a VIP level on.
struct PrestigeReward : ValueObjcet {
    explicit PrestigeReward(const TableRow& row)
        : vipLv(row.asUInt(4)), type(row.asUInt(5)), count(row.asUInt(6)), id(row.asUInt(7)) {}

    unsigned vipLv, type, count, id;
};

// Posts "pve chapter updated" and "pve chapter pres add".
struct ChapterInfo : ValueObjcet {
    explicit ChapterInfo(const TableRow& row)
        : cid(row.asUInt(0)), name(row.text(1)), basePrestige(row.asUInt(2)), cPlotBattle(row.asInt(8) != 0) {}

    unsigned getCid() const { return cid; }
    bool getCPlotBattle() const { return cPlotBattle; }
    // Whether its stages have been fetched since the last reset.
    bool isSynced() const { return m_flag; }
    void setSynced() { m_flag = true; }

    // The cap at the player's VIP level.
    unsigned getMaxPrestige() const;
    bool isPresAwardIsGotten(unsigned vip) const;
    bool isPresAwardCanGet(unsigned vip) const;
    void setChpterAwardGotten(unsigned vip);
    bool isReWardGottenAll() const { return !firstUncollected(); }
    // Null when there is no such box.
    PrestigeReward* getAwardByIndex(unsigned index) const { return rewards.at(index); }
    PrestigeReward* getAwardByVipLv(unsigned vip) const;
    PrestigeReward* getAwardToShow() const { return isReWardGottenAll() ? rewards.front() : firstUncollected(); }
    bool canGetAllStarReward() const;
    bool canGetMovieReward() const { return !videoAward && isReWardGottenAll(); }

    unsigned cid;
    std::string name;
    unsigned basePrestige;
    bool cPlotBattle;  // a story battle follows its completion
    unsigned firstMapId = 0, lastMapId = 0;
    ArrayOf<PrestigeReward> rewards;

    bool opened = false;
    unsigned pres = 0;
    unsigned awardFlags = 0;  // boxes collected
    unsigned greatNum = 0;    // stages with three stars
    bool gradeAward = false, videoAward = false;

private:
    PrestigeReward* firstUncollected() const;
};

enum PveFailureType : unsigned {
    kFailureLineUp = 1,
    kFailureEnhance,
    kFailurePromote,
    kFailureDevelop,
    kFailureSkill,
    kFailureLevel,
    kFailureDefault,
    kFailureEquip,
    kFailureHigherFirst = 1001,
    kFailureHigherLast = 1004,
};

// Advice after a lost battle.
struct PveFailureInfo : ValueObjcet {
    explicit PveFailureInfo(const TableRow& row);

    PveFailureType type;
    std::string desc;
    unsigned navType, navArg;  // where its button leads
    std::string icon;
    unsigned minLevel;
    unsigned priority;  // the smallest wins; 0 never does
};

// One line of the story between two chapters.
struct MapDialogInfo : battle::BattleDialogInfo {
    using BattleDialogInfo::BattleDialogInfo;
};

}  // namespace pve
