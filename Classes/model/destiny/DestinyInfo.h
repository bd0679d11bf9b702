#pragma once

#include "model/Model.h"

namespace destiny {

inline constexpr unsigned MAX_SLOTS = 6;

enum DestinyRequireType : int { kDestinyRequireAssign = 1, kDestinyRequireAny };
enum DestinyRewardType : int { kDestinyRewardOnce = 1, kDestinyRewardDaily, kDestinyRewardProperty };
enum DestinyRewardItemType : int {
    kDestinyRewardItemNone,
    kDestinyRewardItemEquip = 2,
    kDestinyRewardItemItem,
    kDestinyRewardItemPower,
    kDestinyRewardItemCoin,
    kDestinyRewardItemProperty,
    kDestinyRewardItemOutSideProperty,
};
enum DestinyGrade : int { kDestinyGradeGreen = 1, kDestinyGradeBlue };

class DestinyInfo;

// Takes the souls of one hero, or the hero itself.
class DestinySlot : public ValueObjcet {
public:
    static DestinySlot* create() { return engine::construct<DestinySlot>(); }
    // Copies the hero and the counts, not the owner.
    void copyFrom(const DestinySlot* other);
    void setOwner(DestinyInfo* owner);

    unsigned getWarriorID() const { return m_wid; }
    void setWarriorID(unsigned wid) { m_wid = wid; }
    // Reads as complete at the last level, and while a one-time reward waits.
    unsigned getCurrentNum() const;
    void setCurrentNum(unsigned num) { m_fed = num; }
    unsigned getUpgradeNum() const { return m_needed; }
    void setUpgradeNum(unsigned num) { m_needed = num; }
    // Whether the slot is complete.
    virtual bool isSlotUnlock() const { return getCurrentNum() >= m_needed; }
    // Whether the player has something to feed it.
    virtual bool isCanCollect() const;

protected:
    WeakRef<DestinyInfo> m_owner;
    unsigned m_wid = 0, m_fed = 0, m_needed = 0;
};

// Takes any hero or soul. Its current number counts all that was fed since level 0.
class DestinySlotAny : public DestinySlot {
public:
    static DestinySlotAny* create() { return engine::construct<DestinySlotAny>(); }

    // The need and the progress of the level in progress.
    unsigned getLvUpgradeNum() const;
    unsigned getLvCurrentNum() const;
    bool isSlotUnlock() const override { return false; }
    bool isCanCollect() const override;

private:
    bool canRise() const;
};

// What one level needs and gives.
class DestinyUpgradeInfo : public ValueObjcet {
public:
    static DestinyUpgradeInfo* create() { return engine::construct<DestinyUpgradeInfo>(); }
    // Copies the reward only.
    void copyFrom(const DestinyUpgradeInfo* other);
    // Also that of its slots.
    void setOwner(DestinyInfo* owner);
    void addSlot(DestinySlot* slot);
    const ArrayOf<DestinySlot>& getSlots() const { return m_slots; }

    DestinyRewardItemType getRewardItemType() const { return m_rewardType; }
    void setRewardItemType(DestinyRewardItemType type) { m_rewardType = type; }
    unsigned getRewardItemID() const { return m_rewardId; }
    void setRewardItemID(unsigned id) { m_rewardId = id; }
    // The exact amount, and the whole one that the player gets.
    float getRewardItemNum() const { return rewardAmount(); }
    unsigned getRewardItemNum();
    void setRewardItemNum(float amount) { m_amount = amount; }

protected:
    virtual float rewardAmount() const { return m_amount; }

    WeakRef<DestinyInfo> m_owner;
    float m_amount = 0;

private:
    ArrayOf<DestinySlot> m_slots;
    DestinyRewardItemType m_rewardType = kDestinyRewardItemNone;
    unsigned m_rewardId = 0;
};

// Stands for every level of its destiny; each adds five percent more than the one before.
class DestinyAnyUpgradeInfo : public DestinyUpgradeInfo {
public:
    static DestinyAnyUpgradeInfo* create() { return engine::construct<DestinyAnyUpgradeInfo>(); }

private:
    float rewardAmount() const override;
};

// A goal whose levels are reached by feeding it heroes and souls. Posts "destiny updated".
class DestinyInfo : public ValueObjcet {
public:
    static DestinyInfo* create() { return engine::construct<DestinyInfo>(); }
    // Becomes a preview of a destiny that takes any hero, and shares nothing with it.
    void copyFrom(const DestinyInfo* other);

    unsigned getID() const { return m_facts.id; }
    void setID(unsigned id) { m_facts.id = id; }
    const std::string& getName() const { return m_facts.name; }
    void setName(const std::string& name) { m_facts.name = name; }
    unsigned getLevel() const { return m_facts.level; }
    void setLevel(unsigned level) { m_facts.level = level; }
    DestinyRequireType getRequireType() const { return m_facts.requireType; }
    void setRequireType(DestinyRequireType type) { m_facts.requireType = type; }
    DestinyRewardType getRewardType() const { return m_facts.rewardType; }
    void setRewardType(DestinyRewardType type) { m_facts.rewardType = type; }
    // When the reward was last collected; 0 for not yet.
    unsigned getRewardTime() const { return m_facts.rewardTime; }
    void setRewardTime(unsigned time) { m_facts.rewardTime = time; }
    DestinyGrade getDestinyGrade() const { return m_facts.grade; }
    void setDestinyGrade(DestinyGrade grade) { m_facts.grade = grade; }
    unsigned getLimitLevel() const { return m_facts.limitLevel; }
    void setLimitLevel(unsigned level) { m_facts.limitLevel = level; }
    unsigned getMaxLevel() const { return m_facts.maxLevel; }
    void setMaxLevel(unsigned level) { m_facts.maxLevel = level; }

    void addDestinyUpgradeInfo(DestinyUpgradeInfo* record);
    // Which level record is worked on at that level.
    unsigned getUpgradeIndexByLevel(unsigned level) const;
    DestinyUpgradeInfo* getCurrentDestinyUpgradeInfo() const {
        return m_records.at(getUpgradeIndexByLevel(getLevel()));
    }
    DestinySlot* getDestinySlotByIndex(unsigned index) const { return slots().at(index); }
    unsigned getDestinySlotCount() const { return slots().size(); }

    bool isRequireAny() const { return getRequireType() == kDestinyRequireAny; }
    bool isFullLevel() const { return getLevel() == getMaxLevel(); }
    bool isEqUserLevel() const;
    unsigned getLvDisplay() const;
    bool isCanReward() const;
    // Whether a one-time reward waits, which must be collected before the next level can be fed.
    bool isNeedReAward() const { return getRewardType() == kDestinyRewardOnce && isCanReward(); }
    // Whether the reward was collected.
    bool isReWard() const;
    bool isNeedShowInterval() const { return getRewardType() == kDestinyRewardDaily && isReWard(); }
    bool isCanCollect() const;
    // For when what it can be fed changed elsewhere (heroes or souls gained or lost): its views read it again.
    void setCanCollectDirty();
    float getPercent() const;

private:
    struct Facts {
        unsigned id = ~0u;
        std::string name;
        std::uint16_t level = 1, limitLevel = 0, maxLevel = 0;
        DestinyRequireType requireType = kDestinyRequireAssign;
        DestinyRewardType rewardType = kDestinyRewardOnce;
        unsigned rewardTime = 0;
        DestinyGrade grade = kDestinyGradeGreen;
    };

    ArrayOf<DestinySlot> slots() const;

    Facts m_facts;
    ArrayOf<DestinyUpgradeInfo> m_records;
};

}  // namespace destiny
