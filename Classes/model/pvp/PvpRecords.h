#pragma once

#include <vector>

#include "model/Model.h"
#include "model/drop/Drop.h"
#include "model/otherformation/OtherFormationModel.h"

namespace pvp {

// Something that stands on a rank of the ladder.
class ChallengeRank {
public:
    virtual ~ChallengeRank() = default;
    virtual void loadData(const Json::Value& json);
    // The arena points shown for the rank.
    virtual unsigned getPointGrow() const;
    virtual unsigned getRank() const { return m_rank; }
    virtual void setRank(unsigned rank) { m_rank = rank; }

protected:
    unsigned m_rank = 0;
};

// The player's own arena record.
class ChallengeInfo : public ValueObjcet, public ChallengeRank {
public:
    static ChallengeInfo* create() { return engine::construct<ChallengeInfo>(); }

    void loadData(const Json::Value& json) override;
    virtual unsigned getBestRank() const { return m_bestRank; }
    virtual void setBestRank(unsigned rank) { m_bestRank = rank; }
    virtual unsigned getPoint() const { return m_point; }
    virtual void setPoint(unsigned point) { m_point = point; }
    virtual unsigned getRemainChallengeTimes() const { return m_challenges; }
    virtual void setRemainChallengeTimes(unsigned times) { m_challenges = times; }
    virtual unsigned getRemainBossTimes() const { return m_bossTimes; }
    virtual void setRemainBossTimes(unsigned times) { m_bossTimes = times; }

    // The rank rewards taken, by id.
    engine::Dictionary* getRewards() const { return m_rewards; }
    bool bossVisible() const;
    bool bossChallengable() const;

    // The ladder: the own rank, with the reply's ranks above it in front and the rest behind.
    void getTargetRanks(std::vector<unsigned>& ranks, const Json::Value& available) const;
    // The ladder as it follows from the own rank alone.
    void getTargetRanks(std::vector<unsigned>& ranks) const;
    void insertUpperRanks(std::vector<unsigned>& ranks) const;
    void insertLowerRanks(std::vector<unsigned>& ranks) const;

private:
    unsigned m_bestRank = 0, m_point = 0, m_challenges = 0, m_bossTimes = 0;
    DictionaryOf<engine::Integer> m_rewards;
};

// A rival on the ladder or the top list: a player, a robot (user id 0) or the player himself.
class ChTargetInfo : public ValueObjcet, public ChallengeRank {
public:
    static ChTargetInfo* create() { return engine::construct<ChTargetInfo>(); }
    static ChTargetInfo* createSelf(ChallengeInfo* challenge);
    static ChTargetInfo* createRobot(unsigned rank);

    void loadData(const Json::Value& json) override;
    void setRobotFormation();
    void setRobotLevel();

    unsigned getUserId() const { return m_userId; }
    void setUserId(unsigned id) { m_userId = id; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    unsigned getLevel() const { return m_level; }
    void setLevel(unsigned level) { m_level = level; }
    unsigned getLeaderId() const { return m_leaderId; }
    void setLeaderId(unsigned id) { m_leaderId = id; }
    // The leader's dress; the head shows it when it is not 0.
    unsigned getLdId() const { return m_ldid; }
    unsigned getLeaderLevel() const { return m_leaderLevel; }
    void setLeaderLevel(unsigned level) { m_leaderLevel = level; }
    // Null for players.
    otherFormation::RobotFormationInfo* getRobotFormation() const { return m_robot; }

private:
    unsigned m_userId = 0;
    std::string m_name;
    unsigned m_level = 1, m_leaderId = 0, m_ldid = 0, m_leaderLevel = 1;
    RefPtr<otherFormation::RobotFormationInfo> m_robot;
};

// An exchange bought with arena points, or a reward for the best rank.
class AwardInfo : public ValueObjcet {
public:
    enum AwardType : int { kAwardExchange = 1, kAwardRank };

    static AwardInfo* create() { return engine::construct<AwardInfo>(); }
    void loadLine(const TableRow& row);

    std::uint16_t getId() const { return m_id; }
    void setId(std::uint16_t id) { m_id = id; }
    AwardType getType() const { return m_type; }
    void setType(AwardType type) { m_type = type; }
    // The price in points of an exchange; the best rank that a rank reward asks.
    unsigned getThreshold() const { return m_threshold; }
    void setThreshold(unsigned threshold) { m_threshold = threshold; }
    const std::string& getDesc() const { return m_desc; }
    void setDesc(const std::string& desc) { m_desc = desc; }
    unsigned getItemId() const { return m_itemId; }
    void setItemId(unsigned id) { m_itemId = id; }
    unsigned getItemNum() const { return m_itemNum; }
    void setItemNum(unsigned num) { m_itemNum = num; }
    drop::DropType getItemType() const { return m_itemType; }
    void setItemType(drop::DropType type) { m_itemType = type; }

private:
    std::uint16_t m_id = 0;
    AwardType m_type = kAwardExchange;
    unsigned m_threshold = 0;
    std::string m_desc;
    unsigned m_itemId = 0, m_itemNum = 0;
    drop::DropType m_itemType = drop::kDropTypeNone;
};

}  // namespace pvp
