#pragma once

#include <json/value.h>

#include <vector>

#include "model/friends/FriendRecords.h"

namespace friends {

// One battle of a team dungeon chapter.
class BattleInfo : public ValueObjcet {
public:
    explicit BattleInfo(const TableRow& row)
        : m_id(row.asUInt(0)),
          m_chapterID(row.asUInt(1)),
          m_turnOrder(row.asUInt(2)),
          m_effect(row.asUInt(3)),
          m_sceneID(row.asUInt(4)),
          m_leaderID(row.asUInt(5)) {}

    unsigned getID() const { return m_id; }
    unsigned getChapterID() const { return m_chapterID; }
    unsigned getTurnOrder() const { return m_turnOrder; }
    unsigned getEffect() const { return m_effect; }
    unsigned getSceneID() const { return m_sceneID; }
    // The enemy leader, whose name titles the battle.
    unsigned getLeaderID() const { return m_leaderID; }

private:
    unsigned m_id, m_chapterID, m_turnOrder, m_effect, m_sceneID, m_leaderID;
};

// One award of a drop group.
class DropInfo : public ValueObjcet {
public:
    explicit DropInfo(const TableRow& row)
        : m_id(row.asUInt(0)), m_dropType(row.asUInt(1)), m_dropID(row.asUInt(2)), m_dropNum(row.asUInt(3)) {}

    unsigned getID() const { return m_id; }
    unsigned getDropType() const { return m_dropType; }
    unsigned getDropID() const { return m_dropID; }
    unsigned getDropNum() const { return m_dropNum; }

private:
    unsigned m_id, m_dropType, m_dropID, m_dropNum;
};

// What the chapters of both modes share: battles, awards and the player's progress.
class DungeonChapter : public ValueObjcet {
public:
    unsigned getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    unsigned getTurns() const { return m_turns; }
    unsigned getRushChapter() const { return m_rushChapter; }
    unsigned getDropType() const { return m_dropType; }
    unsigned getDropID() const { return m_dropID; }
    unsigned getDropDetailsID() const { return m_dropDetailsID; }
    unsigned getSceneID() const { return m_sceneID; }
    engine::Array* getBattleList() const { return m_battleList; }
    engine::Array* getDropList() const { return m_dropList; }
    bool getIsUnlock() const { return m_isUnlock; }
    void setIsUnlock(bool unlocked) { m_isUnlock = unlocked; }
    // Fought today: the next run needs a reset.
    bool getIsDone() const { return m_isDone; }
    void setIsDone(bool done) { m_isDone = done; }
    bool getCanRush() const { return m_canRush; }
    void setCanRush(bool canRush) { m_canRush = canRush; }

    // Takes the battles of this chapter and the awards of its drop group, in table order.
    void attach(const ArrayOf<BattleInfo>& battles, const ArrayOf<DropInfo>& drops);

protected:
    unsigned m_id = 0;
    std::string m_name;
    unsigned m_turns = 0, m_rushChapter = 0, m_dropType = 0, m_dropID = 0, m_dropDetailsID = 0, m_sceneID = 0;
    ArrayOf<BattleInfo> m_battleList;
    ArrayOf<DropInfo> m_dropList;
    bool m_isUnlock = false, m_isDone = false, m_canRush = false;
};

// A chapter of the normal mode, where one friend lends one warrior.
class ChapterInfo : public DungeonChapter {
public:
    explicit ChapterInfo(const TableRow& row);

    // The line-up position, from 1, of the friend's warrior.
    unsigned getFriendPos() const { return m_friendPos; }
    unsigned getUnlockChapter() const { return m_unlockChapter; }

private:
    unsigned m_friendPos, m_unlockChapter;
};

// A chapter of the hero mode, where several friends lend warriors.
class ChapterHeroInfo : public DungeonChapter {
public:
    explicit ChapterHeroInfo(const TableRow& row);

    // The friends' positions.
    const std::vector<int>& getFpos() const { return m_fpos; }
    unsigned getUnlockUserLv() const { return m_unlockUserLv; }
    unsigned getUnlockChapter() const { return m_unlockChapter; }
    // The player's level or best cleared hero chapter is too low.
    bool isLock() const;

private:
    std::vector<int> m_fpos;
    unsigned m_unlockUserLv, m_unlockChapter;
};

// A warrior on the dungeon's line-up, the friends' included, with the buff items placed on it.
class DungeonWarrior : public FriendWarrior {
public:
    static DungeonWarrior* create() { return engine::construct<DungeonWarrior>(); }
    void parse(JsonView json) override;

    unsigned getPosition() const { return m_position; }
    unsigned getLevel() const { return m_level; }
    unsigned getHP() const { return m_hp; }
    unsigned getMaxHP() const { return m_maxHp; }
    bool getRevival() const { return m_revival; }
    void setRevival(bool on) { m_revival = on; }
    bool getEnhance() const { return m_enhance; }
    void setEnhance(bool on) { m_enhance = on; }
    bool getRecover() const { return m_recover; }
    void setRecover(bool on) { m_recover = on; }
    // {"pos", and "r", "e", "h" for the buffs set}; null when none is.
    Json::Value getBuffJson() const;

private:
    unsigned m_position = 0, m_level = 0, m_hp = 0, m_maxHp = 0;
    bool m_revival = false, m_enhance = false, m_recover = false;
};

// A hero-mode ally.
class DungeonWarriorPos : public ValueObjcet {
public:
    static DungeonWarriorPos* create() { return engine::construct<DungeonWarriorPos>(); }

    unsigned getPosition() const { return m_position; }
    void setPosition(unsigned position) { m_position = position; }
    unsigned getFid() const { return m_fid; }
    void setFid(unsigned id) { m_fid = id; }
    unsigned getWid() const { return m_wid; }
    void setWid(unsigned wid) { m_wid = wid; }
    FriendWarrior* getWarrior() const { return m_warrior; }
    void setWarrior(FriendWarrior* warrior) { m_warrior = warrior; }

private:
    unsigned m_position = 0, m_fid = 0, m_wid = 0;
    RefPtr<FriendWarrior> m_warrior;
};

// The player's team dungeon as the server reports it. Its flag is whether it has been loaded.
class Dungeon : public ValueObjcet {
public:
    // More resets than a day could hold are read as this many.
    static constexpr unsigned kMostResets = 999;

    static Dungeon* create() { return engine::construct<Dungeon>(); }
    void parse(JsonView json);

    unsigned getOngoingID() const { return m_ongoingID; }
    // The next battle of the chapter in progress.
    unsigned getOngoingProgress() const { return m_ongoingProgress; }
    unsigned getFriendID() const { return m_friendID; }
    void setFriendID(unsigned id) { m_friendID = id; }
    unsigned getResetCount() const { return m_resetCount; }
    bool getIsHero() const { return m_isHero; }
    // By line-up position.
    engine::Dictionary* getWarriors() const { return m_warriors; }
    const std::vector<unsigned>& getClearList() const { return m_clearList; }
    const std::vector<unsigned>& getClearHeroList() const { return m_clearHeroList; }
    unsigned getMaxClear() const { return m_maxClear; }
    unsigned getMaxHeroClear() const { return m_maxHeroClear; }
    const std::vector<unsigned>& getTodayList() const { return m_todayList; }
    engine::Array* getHeroFriendList() const { return m_heroFriendList; }
    std::vector<unsigned>& assistedToday() { return m_assistedToday; }
    const std::vector<unsigned>& getAssistedToday() const { return m_assistedToday; }
    FriendWarrior* getFriendWarrior() const { return m_friendWarrior; }
    void setFriendWarrior(FriendWarrior* warrior) { m_friendWarrior = warrior; }
    // Some hero-mode ally lends that warrior.
    bool friendHeroIsSelete(unsigned wid) const;

private:
    unsigned m_ongoingID = 0, m_ongoingProgress = 0, m_friendID = 0, m_resetCount = 0;
    bool m_isHero = false;
    DictionaryOf<DungeonWarrior> m_warriors;
    std::vector<unsigned> m_clearList, m_clearHeroList, m_todayList, m_assistedToday;
    unsigned m_maxClear = 0, m_maxHeroClear = 0;
    ArrayOf<DungeonWarriorPos> m_heroFriendList;
    RefPtr<FriendWarrior> m_friendWarrior;
};

}  // namespace friends
