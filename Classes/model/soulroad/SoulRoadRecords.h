#pragma once

#include "model/Model.h"

namespace soulRoad {

// The experience that a soul-road level asks.
class SoulRoadExp : public ValueObjcet {
public:
    explicit SoulRoadExp(const TableRow& row) : m_lv(row.asUInt(0)), m_exp(row.asUInt(1)) {}

    virtual unsigned getEXP() const { return m_exp; }
    virtual void setEXP(unsigned exp) { m_exp = exp; }
    virtual unsigned getLV() const { return m_lv; }
    virtual void setLV(unsigned lv) { m_lv = lv; }

private:
    unsigned m_lv, m_exp;
};

// What a row of the soul road's reward tables gives: the kind, id and number of its award, in three columns from
// `first`.
class SoulRoadAward : public ValueObjcet {
public:
    virtual unsigned getItemType() const { return m_itemType; }
    virtual void setItemType(unsigned type) { m_itemType = type; }
    virtual unsigned getItemId() const { return m_itemId; }
    virtual void setItemId(unsigned id) { m_itemId = id; }
    virtual unsigned getItemNum() const { return m_itemNum; }
    virtual void setItemNum(unsigned num) { m_itemNum = num; }

protected:
    SoulRoadAward(const TableRow& row, unsigned first)
        : m_itemType(row.asUInt(first)), m_itemId(row.asUInt(first + 1)), m_itemNum(row.asUInt(first + 2)) {}

private:
    unsigned m_itemType, m_itemId, m_itemNum;
};

// One award of a win-reward tier; the rows of a tier share their ID.
class SoulRoadWinReward : public SoulRoadAward {
public:
    explicit SoulRoadWinReward(const TableRow& row)
        : SoulRoadAward(row, 2), m_id(row.asUInt(0)), m_needNum(row.asUInt(1)) {}

    virtual unsigned getID() const { return m_id; }
    virtual void setID(unsigned id) { m_id = id; }
    // The wins that the tier asks.
    virtual unsigned getNeedNum() const { return m_needNum; }
    virtual void setNeedNum(unsigned num) { m_needNum = num; }

private:
    unsigned m_id, m_needNum;
};

// An achievement: a level (type 1) or a number of wins to reach.
class SoulRoadReward : public SoulRoadAward {
public:
    explicit SoulRoadReward(const TableRow& row)
        : SoulRoadAward(row, 3), m_id(row.asUInt(0)), m_type(row.asUInt(1)), m_num(row.asUInt(2)) {}

    virtual unsigned getId() const { return m_id; }
    virtual void setId(unsigned id) { m_id = id; }
    virtual unsigned getType() const { return m_type; }
    virtual void setType(unsigned type) { m_type = type; }
    virtual unsigned getNum() const { return m_num; }
    virtual void setNum(unsigned num) { m_num = num; }
    virtual bool getIsRewarded() const { return m_rewarded; }
    virtual void setIsRewarded(bool rewarded) { m_rewarded = rewarded; }

    bool canReward() const;

private:
    unsigned m_id, m_type, m_num;
    bool m_rewarded = false;
};

// An item of the point store, priced in score.
class SoulRoadPointReward : public SoulRoadAward {
public:
    explicit SoulRoadPointReward(const TableRow& row)
        : SoulRoadAward(row, 2), m_id(row.asUInt(0)), m_needPoint(row.asUInt(1)) {}

    virtual unsigned getId() const { return m_id; }
    virtual void setId(unsigned id) { m_id = id; }
    virtual unsigned getNeedPoint() const { return m_needPoint; }
    virtual void setNeedPoint(unsigned points) { m_needPoint = points; }
    // Already bought.
    virtual bool getIsRewarded() const { return m_rewarded; }
    virtual void setIsRewarded(bool rewarded) { m_rewarded = rewarded; }

private:
    unsigned m_id, m_needPoint;
    bool m_rewarded = false;
};

// A rival offered to attack, from any server.
class SoulRoadTarget : public ValueObjcet {
public:
    static SoulRoadTarget* create() { return engine::construct<SoulRoadTarget>(); }
    void parseData(const Json::Value& json);

    virtual unsigned getID() const { return m_id; }
    virtual const std::string& getName() const { return m_name; }
    virtual const std::string& getServer() const { return m_server; }
    virtual unsigned getUId() const { return m_uid; }
    virtual unsigned getLV() const { return m_lv; }
    virtual unsigned getSlv() const { return m_slv; }
    virtual unsigned getLid() const { return m_lid; }
    virtual unsigned getLdid() const { return m_ldid; }
    virtual unsigned getSiteId() const { return m_siteId; }
    virtual unsigned getServerId() const { return m_serverId; }
    virtual bool getIsLocal() const { return m_isLocal; }

private:
    unsigned m_id = 0;
    std::string m_name, m_server;
    unsigned m_uid = 0, m_lv = 0, m_slv = 0, m_lid = 0, m_ldid = 0, m_siteId = 0, m_serverId = 0;
    bool m_isLocal = false;
};

// A row of the ranking by wins.
struct SoulRoadRankInfo : ValueObjcet {
    void parse(const Json::Value& json);

    unsigned uid = 0, lv = 0;
    std::string name;
    unsigned lid = 0, ldid = 0;
    unsigned num = 0;   // wins
    unsigned srlv = 0;  // soul-road level
};

}  // namespace soulRoad
