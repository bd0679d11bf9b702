#pragma once

#include "model/Model.h"
#include "model/pvehero/PveHeroInfo.h"

// What the screen after a battle shows.
namespace settlement {

enum SettlementType { kSettlementPve = 1, kSettlementMatch, kSettlementHeroPve };

struct SettlementInfo : ValueObjcet {
    explicit SettlementInfo(SettlementType type) : type(type) {}

    const SettlementType type;
};

// An event met after a stage.
struct WonderInfo : ValueObjcet {
    int type = 0;
    int id = 0;  // a product or a warrior, by type
};

// What a stage of either campaign gave.
struct StageSettlement : SettlementInfo {
    using SettlementInfo::SettlementInfo;

    bool getCanSkipBattle() const { return canSkipBattle; }
    void setCanSkipBattle(bool can) { canSkipBattle = can; }

    bool canSkipBattle = false;
    bool win = false;
    int exp = 0, coin = 0;
    int wExp = 0;   // for each warrior of the line-up
    int uuid = -1;  // under which DropModel keeps the awards
    unsigned mapId = 0;
    ArrayOf<WonderInfo> wonders;
    DictionaryOf<engine::Bool> levelUps;  // by warrior id
};

struct SettlementInfoPve : StageSettlement {
    SettlementInfoPve() : StageSettlement(kSettlementPve) {}

    bool battle = false;     // false for a walk or a sweep
    std::uint8_t grade = 0;  // stars
};

struct SettlementInfoHeroPve : StageSettlement {
    SettlementInfoHeroPve() : StageSettlement(kSettlementHeroPve) {}

    int score = 0;
    bool aComp = false;  // the stage's achievement is complete
    ArrayOf<pveHero::HeroCardInfo> cards;
};

// The winner of a cup match.
class SettlementInfoMatch : public SettlementInfo {
public:
    SettlementInfoMatch() : SettlementInfo(kSettlementMatch) {}

    const std::string& getUserName() const { return m_userName; }
    void setUserName(const std::string& name) { m_userName = name; }
    unsigned getUserLevel() const { return m_userLevel; }
    void setUserLevel(unsigned level) { m_userLevel = level; }
    unsigned getRank() const { return m_rank; }
    void setRank(unsigned rank) { m_rank = rank; }
    unsigned getWarriorID() const { return m_warriorId; }
    void setWarriorID(unsigned id) { m_warriorId = id; }
    unsigned getAvatarID() const { return m_avatarId; }
    void setAvatarID(unsigned id) { m_avatarId = id; }

private:
    std::string m_userName;
    unsigned m_userLevel = 0, m_rank = 0, m_warriorId = 0, m_avatarId = 0;
};

}  // namespace settlement
