#pragma once

#include "model/Model.h"

namespace item {
class ItemInfo;
}

namespace tower {

// The pages of the tower screen.
enum NavigationType : int {
    kTowerNavNone = -1,
    kTowerHome,
    kTowerDifficulty,
    kTowerChooseBuff,
    kTowerContinue,
    kTowerRank,
    kTowerReward,
    kTowerFailed,
    kTowerClosePopup,
    kTowerPointsShop,
};

// A buff offered between fights, bought with tower power.
struct TowerBuff : ValueObjcet {
    static TowerBuff* create(JsonView json);

    std::uint16_t id = 0;
    std::uint16_t bid = 0;    // its kind, 1 to 7, which picks the icon
    std::uint16_t value = 0;  // percent
    std::uint16_t cost = 0;
};

// The climb as the server reports it.
struct TowerInfo : ValueObjcet {
    static TowerInfo* create();
    // Takes the members that are present.
    void parse(JsonView tower);
    unsigned todayRound() const;
    bool hasRound() const { return todayRound() != 0; }

    std::uint16_t mid = 0;     // the current floor
    std::uint16_t mnum = 0;    // floors climbed today
    std::uint16_t oldnum = 0;  // floors climbed the day before
    std::uint16_t scores = 0;  // tower power
    std::uint16_t rnum = 0;    // rounds started today
    std::uint16_t rstatus = 0;
    std::uint16_t item_lv = 0;    // the difficulty whose fight carries the bonus item
    std::uint16_t last_hard = 0;  // floors up to it are fought without showing the battle
    unsigned points = 0;          // the points shop's currency
    RefPtr<item::ItemInfo> item;
    ArrayOf<TowerBuff> buffs;
    std::uint16_t continueNum = 0;
    unsigned lid = 0;
    bool needChooseBuff = false;
};

// The climb's stat bonuses, as fractions.
struct TowerAdd : ValueObjcet {
    void parse(JsonView json);

    float hp = 0, att = 0, def = 0, speed = 0, dodge = 0, crit = 0, block = 0;
};

struct TowerFightResult : ValueObjcet {
    bool win = false;
    ArrayOf<TowerBuff> buffs;
};

struct TowerStatus : ValueObjcet {
    NavigationType currentType = kTowerNavNone;
    bool inBattle = false;
    RefPtr<TowerFightResult> fightResult = engine::construct<TowerFightResult>();
};

// The price of the n-th continue of a round, by VIP level.
struct TowerContinueData : ValueObjcet {
    explicit TowerContinueData(const TableRow& row);

    std::uint16_t getNeedPoint() const;
    void setNeedPoint(std::uint16_t points) { needPoint = points; }

    std::uint16_t times, vip, coinFactor, needPoint, buffPercent, power;
};

// An award of the points shop.
class TowerExchangeInfo : public ValueObjcet {
public:
    explicit TowerExchangeInfo(const TableRow& row)
        : m_id(row.asUInt(0)),
          m_price(row.asUInt(1)),
          m_type(row.asUInt(2)),
          m_itemId(row.asUInt(3)),
          m_num(row.asUInt(4)) {}

    unsigned getID() const { return m_id; }
    unsigned getNeedPoint() const { return m_price; }
    unsigned getType() const { return m_type; }
    unsigned getItemID() const { return m_itemId; }
    unsigned getNum() const { return m_num; }

private:
    unsigned m_id, m_price, m_type, m_itemId, m_num;
};

struct TowerRankInfo : ValueObjcet {
    void parse(JsonView json);

    unsigned uid = 0;
    std::uint16_t rank = 0;  // dense by floors, in reply order
    std::uint16_t lv = 0;
    std::string name;
    unsigned lid = 0, ldid = 0;  // the head shows the dress when it is not 0
    std::uint16_t mnum = 0;
    std::uint16_t inrank = 0;
};

}  // namespace tower
