#pragma once

#include "model/pvp/PvpRecords.h"

// The arena: the player's record, the ladder around him, the top list and the awards. Ranks that the server sends no
// player for are filled with robots. Posts "update pvpInfo", "update targetlist", "update toplist", "update
// awardlist" and "update init". Whether it is synced tells that the ladder is ready.
class PvpModel : public Model {
public:
    bool init() override;
    virtual pvp::ChallengeInfo* getChallengeInfo() const { return m_challenge; }
    virtual engine::Array* getAwards() const { return m_awards; }
    virtual std::uint16_t getGrade() const { return m_grade; }
    virtual void setGrade(std::uint16_t grade) { m_grade = grade; }
    // The player's own place in the target list.
    virtual unsigned getUserIndex() const { return m_userIndex; }

    void getInitInfo();
    // For the arena's requests: a reply with the configured code means the ladder moved, so it is fetched again.
    void handleError(JsonView request, JsonView reply);

    void getTarges(engine::Array* out) const;
    void getTopRanks(engine::Dictionary* out) const;
    pvp::AwardInfo* getAward(unsigned id) const;

    void parseChallengeInfo(const Json::Value& challenge);
    void parseTargets(const Json::Value& data) { setRanksAndTargets(data, false); }
    void parseRanks(const Json::Value& data) { setRanksAndTargets(data, true); }

    void onInitComplete(const Json::Value& challenge, const Json::Value& data);
    void onInfoComplete(const Json::Value& challenge) { parseChallengeInfo(challenge); }
    void onTargetsComplete(const Json::Value& data);
    void onChallengeTargetComplete(unsigned uuid, const Json::Value& challenge, const Json::Value& data);
    void onChallengeNpcComplete(unsigned uuid);
    void onChallengeBossComplete(unsigned uuid);
    void drawAward(unsigned uuid, pvp::AwardInfo* award);
    void showDrop(unsigned uuid) const;

private:
    void setRanksAndTargets(const Json::Value& data, bool full);
    void takeChallenge(bool boss);
    static void startBattle();

    RefPtr<pvp::ChallengeInfo> m_challenge;
    ArrayOf<pvp::ChTargetInfo> m_targets;
    DictionaryOf<pvp::ChTargetInfo> m_topList;  // by rank
    ArrayOf<pvp::AwardInfo> m_awards;
    std::uint16_t m_grade = 0;
    unsigned m_userIndex = 0;
};
