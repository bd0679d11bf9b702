#pragma once

#include "model/drop/Drop.h"

namespace kingTomb {

// The extra output that a tomb may yield besides coins.
class kingTombItemInfo : public ValueObjcet {
public:
    explicit kingTombItemInfo(const TableRow& row);

    virtual unsigned getID() const { return m_id; }
    virtual void setID(unsigned id) { m_id = id; }
    virtual unsigned getItemid() const { return m_itemId; }
    virtual void setItemid(unsigned id) { m_itemId = id; }
    // 1: the item Itemid; anything else: premium points.
    virtual unsigned getItemtype() const { return m_itemType; }
    virtual void setItemtype(unsigned type) { m_itemType = type; }
    // Tomb type → the count of a full hour.
    virtual engine::Dictionary* getItemNumByLv() const { return m_perHour; }

private:
    unsigned m_id, m_itemId, m_itemType;
    DictionaryOf<engine::Integer> m_perHour;
};

// The VIP level that opens a slot.
class kingTombVipInfo : public ValueObjcet {
public:
    explicit kingTombVipInfo(const TableRow& row) : m_vip(row.asUInt(1)), m_tombId(row.asUInt(0)) {}

    virtual unsigned getVip() const { return m_vip; }
    virtual void setVip(unsigned vip) { m_vip = vip; }
    virtual unsigned getTombId() const { return m_tombId; }
    virtual void setTombId(unsigned id) { m_tombId = id; }

private:
    unsigned m_vip, m_tombId;
};

class kingTombTypeInfo : public ValueObjcet {
public:
    explicit kingTombTypeInfo(const TableRow& row)
        : m_type(row.asUInt(0)), m_name(row.text(1)), m_fightNum(row.asUInt(2)) {}

    virtual unsigned getType() const { return m_type; }
    virtual void setType(unsigned type) { m_type = type; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    // How many may fight on the attacking side, the player included.
    virtual unsigned getFightNum() const { return m_fightNum; }
    virtual void setFightNum(unsigned num) { m_fightNum = num; }

private:
    unsigned m_type;
    std::string m_name;
    unsigned m_fightNum;
};

// What one occupation produces.
class kingTombBaseInfo : public ValueObjcet {
public:
    static kingTombBaseInfo* create() { return engine::construct<kingTombBaseInfo>(); }
    void parse(JsonView json);

    virtual unsigned getType() const { return m_type; }
    virtual void setType(unsigned type) { m_type = type; }
    // Coins a second.
    virtual double getCoinOutput() const { return m_coinOutput; }
    virtual void setCoinOutput(double output) { m_coinOutput = output; }
    virtual unsigned getOccupyTs() const { return m_occupyTs; }
    virtual void setOccupyTs(unsigned time) { m_occupyTs = time; }
    virtual unsigned getExtraOutputType() const { return m_extraType; }
    virtual void setExtraOutputType(unsigned type) { m_extraType = type; }
    // 0 unless sped up; from then on every second counts twice.
    virtual unsigned getSpeedUpTs() const { return m_speedUpTs; }
    virtual void setSpeedUpTs(unsigned time) { m_speedUpTs = time; }
    virtual unsigned getEndTs() const { return m_endTs; }
    virtual void setEndTs(unsigned time) { m_endTs = time; }

    // Coins produced up to now, or up to the end.
    unsigned getOutputNum();
    // Extra output of the full hours produced.
    unsigned getOutputItemNum();
    // Coins an hour.
    unsigned getSpeedNum() const;

private:
    // The moment production is counted to.
    unsigned countedUntil();

    unsigned m_type = 0;
    double m_coinOutput = 0;
    unsigned m_occupyTs = 0, m_extraType = 0, m_speedUpTs = 0, m_endTs = 0;
};

// One fighter of a tomb battle.
class userData : public ValueObjcet {
public:
    static userData* create() { return engine::construct<userData>(); }
    void parse(JsonView json);

    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    // The hero or dress whose head stands for the player.
    virtual unsigned getSid() const { return m_sid; }
    virtual void setSid(unsigned sid) { m_sid = sid; }
    virtual unsigned getLv() const { return m_lv; }
    virtual void setLv(unsigned lv) { m_lv = lv; }
    // Already beaten.
    virtual bool getDie() const { return m_die; }
    virtual void setDie(bool die) { m_die = die; }
    virtual unsigned getID() const { return m_id; }
    virtual void setID(unsigned id) { m_id = id; }

private:
    std::string m_name;
    unsigned m_sid = 0, m_lv = 0;
    bool m_die = false;
    unsigned m_id = 0;
};

// One of the player's tomb slots.
class kingTombInfo : public ValueObjcet {
public:
    enum State { kRobbed = 1, kFinished, kProducing, kFound };

    static kingTombInfo* create() { return engine::construct<kingTombInfo>(); }
    void parse(JsonView json);

    virtual unsigned getId() const { return m_id; }
    virtual void setId(unsigned id) { m_id = id; }
    virtual unsigned getSearchTs() const { return m_searchTs; }
    virtual void setSearchTs(unsigned time) { m_searchTs = time; }
    virtual unsigned getEndTs() const { return m_endTs; }
    virtual void setEndTs(unsigned time) { m_endTs = time; }
    // The other player who holds the tomb found; 0 for nobody.
    virtual unsigned getOccupyId() const { return m_occupyId; }
    virtual void setOccupyId(unsigned id) { m_occupyId = id; }
    virtual bool getisRob() const { return m_isRob; }
    virtual void setisRob(bool robbed) { m_isRob = robbed; }
    virtual engine::Array* getdefendUserData() const { return m_defenders; }
    virtual engine::Array* getattackUserData() const { return m_attackers; }
    // What a robbed tomb still gives.
    virtual engine::Array* getBonus() const { return m_bonus; }
    // A fight on it is under way.
    virtual bool getIsFight() const { return m_isFight; }
    virtual void setIsFight(bool fight) { m_isFight = fight; }
    virtual kingTombBaseInfo* getMyInfo() const { return m_mine; }
    virtual kingTombBaseInfo* getOtherInfo() const { return m_other; }

    // A found tomb that nobody took in time.
    bool isTimeLimit() const;
    bool theKingTombIsUser() const { return m_occupyId != 0; }
    bool theKingTombIsWork() const { return m_mine && m_mine->getOccupyTs() != 0; }
    State getState() const;
    // The price of doubling the rest of the production.
    unsigned getSpeedUpYuan() const;

private:
    unsigned m_id = 0, m_searchTs = 0, m_endTs = 0, m_occupyId = 0;
    bool m_isRob = false;
    ArrayOf<userData> m_defenders, m_attackers;
    ArrayOf<drop::Drop> m_bonus;
    bool m_isFight = false;
    RefPtr<kingTombBaseInfo> m_mine, m_other;
};

// A reward for having helped a guild mate.
class AssistBonusInfo : public ValueObjcet {
public:
    static AssistBonusInfo* create() { return engine::construct<AssistBonusInfo>(); }
    void parse(JsonView json);

    virtual unsigned getAssistLv() const { return m_assistLv; }
    virtual void setAssistLv(unsigned lv) { m_assistLv = lv; }
    virtual const std::string& getAssistName() const { return m_assistName; }
    virtual void setAssistName(const std::string& name) { m_assistName = name; }
    virtual unsigned getTreasureType() const { return m_type; }
    virtual void setTreasureType(unsigned type) { m_type = type; }
    virtual unsigned getAddTs() const { return m_addTs; }
    virtual void setAddTs(unsigned time) { m_addTs = time; }
    virtual unsigned getId() const { return m_id; }
    virtual void setId(unsigned id) { m_id = id; }
    virtual engine::Array* getBonusData() const { return m_bonus; }

private:
    unsigned m_assistLv = 0;
    std::string m_assistName;
    unsigned m_type = 0, m_addTs = 0, m_id = 0;
    ArrayOf<drop::Drop> m_bonus;
};

// A robbery, as the log tells it.
class LogInfo : public ValueObjcet {
public:
    static LogInfo* create() { return engine::construct<LogInfo>(); }
    void parse(JsonView json);

    virtual unsigned getTreasureType() const { return m_type; }
    virtual void setTreasureType(unsigned type) { m_type = type; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual unsigned getLv() const { return m_lv; }
    virtual void setLv(unsigned lv) { m_lv = lv; }
    virtual engine::Array* getBonus() const { return m_bonus; }
    virtual engine::Array* getLose() const { return m_lose; }
    virtual unsigned getAddTs() const { return m_addTs; }
    virtual void setAddTs(unsigned time) { m_addTs = time; }

private:
    unsigned m_type = 0;
    std::string m_name;
    unsigned m_lv = 0;
    ArrayOf<drop::Drop> m_bonus, m_lose;
    unsigned m_addTs = 0;
};

}  // namespace kingTomb
