#pragma once

#include "model/RowRecord.h"
#include "model/navigation/NavigationType.h"

namespace drop {
class Drop;
}

namespace activeness {

// One daily task.
class ActivenessInfo : public RowRecord<ActivenessInfo> {
public:
    using RowRecord::RowRecord;
    void loadLine(const TableRow& row) { setData(row); }

    unsigned getId() const { return unsignedAt(0); }
    // The screen where it is done.
    navigation::NavigationType getNavType() const { return navigation::NavigationType(intAt(1)); }
    std::uint8_t getNavTag() const { return unsignedAt(2); }
    const std::string& getName() const { return textAt(3); }
    const std::string& getDesc() const { return textAt(4); }
    std::uint16_t getTarget() const { return unsignedAt(5); }
    unsigned getPoint() const { return unsignedAt(6); }
    bool isUnlocked() const;
};

// The player's progress on one task. Posts "update user activeness".
class UserActiveness : public ValueObjcet {
public:
    static UserActiveness* create() { return engine::construct<UserActiveness>(); }
    void loadData(JsonView json);

    unsigned getTimes() const { return m_times; }
    ActivenessInfo* getInfo() const { return m_task; }
    void setInfo(ActivenessInfo* task) { m_task = task; }
    bool isTargetAchieved() const { return m_task && m_times >= m_task->getTarget(); }

private:
    unsigned m_times = 0;
    RefPtr<ActivenessInfo> m_task;
};

class AwardInfo;

// One reward of a box.
class AwardItemInfo : public ValueObjcet {
public:
    enum AwardItemType : int { kAwardTypeNone, kAwardTypeCoin, kAwardTypePoint, kAwardTypeItem, kAwardTypeEquip };

    static AwardItemInfo* create() { return engine::construct<AwardItemInfo>(); }

    AwardItemType getType() const { return m_type; }
    void setType(AwardItemType type) { m_type = type; }
    unsigned getId() const { return m_id; }
    void setId(unsigned id) { m_id = id; }
    unsigned getNum() const { return m_num; }
    void setNum(unsigned num) { m_num = num; }
    // For display; coins grow with the player's level. Null for an unknown kind or id.
    drop::Drop* toDrop(const AwardInfo* box) const;

private:
    AwardItemType m_type = kAwardTypeNone;
    unsigned m_id = 0, m_num = 0;
};

// A box that opens at a number of points.
class AwardInfo : public ValueObjcet {
public:
    explicit AwardInfo(const TableRow& row = {}) { loadLine(row); }
    static AwardInfo* create() { return engine::construct<AwardInfo>(); }
    void loadLine(const TableRow& row);

    unsigned getRequirePoint() const { return m_points; }
    float getCoinFactor() const { return m_coinFactor; }
    engine::Array* getAwardItems() const { return m_rewards; }

private:
    unsigned m_points = 0;
    float m_coinFactor = 0;
    ArrayOf<AwardItemInfo> m_rewards;
};

}  // namespace activeness
