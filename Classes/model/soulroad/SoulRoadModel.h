#pragma once

#include "model/soulroad/SoulRoadRecords.h"

// The soul road: the player's ladder state, the offered targets, the point store, achievements, win-reward tiers and
// the ranking. Posts "SoulRoad Data refresh", "SoulRoad TAEGER Data refresh", "SoulRoad MALL Data refresh", "SoulRoad
// MALL Data finish" (an attack's result is ready) and "SoulRoad  rank Data finish".
class SoulRoadModel : public Model {
public:
    bool init() override;

    virtual unsigned getLv() const { return m_lv; }
    // The best level reached, never below the level.
    virtual unsigned getBl() const { return m_bl; }
    virtual unsigned getExp() const { return m_exp; }
    virtual unsigned getScore() const { return m_score; }
    virtual unsigned getTs() const { return m_ts; }
    virtual unsigned getWs() const { return m_ws; }
    virtual unsigned getTws() const { return m_tws; }
    virtual unsigned getCws() const { return m_cws; }
    // The wins of the last win-reward tier claimed.
    virtual unsigned getWr() const { return m_wr; }
    virtual unsigned getRft() const { return m_rft; }
    // When the point store offers anew.
    virtual unsigned getMrt() const { return m_mrt; }
    virtual int getAddExp() const { return m_addExp; }
    virtual int getAddScore() const { return m_addScore; }
    virtual bool getIsWin() const { return m_isWin; }
    virtual unsigned getAtm() const { return m_atm; }
    virtual bool getOpen() const { return m_open; }
    virtual unsigned getOpenTs() const { return m_openTs; }
    virtual engine::Array* getRankInfoVec() const { return m_ranks; }
    virtual engine::Array* getTargets() const { return m_targets; }

    engine::Dictionary* getExpInfos() const { return m_levels; }
    engine::Array* getAchievements() const { return m_achievements; }
    // Tier ID → the tier's rows.
    engine::Dictionary* getWinRewards() const { return m_winRewards; }
    engine::Dictionary* getPointRewards() const { return m_pointRewards; }
    // What the store offers now, in the server's order.
    engine::Array* getStoreItems() const { return m_store; }

    // Asks when the road opens, and again once the store's offer has run out; at most once a call.
    void getSoulRoadData();
    void refreshTarget();
    void attack(unsigned tid, unsigned uid, unsigned site, unsigned server);
    void findWin();
    void soulRoadWinReward(unsigned num);
    // Asks at most once in an hour of the day.
    void rank();

    bool canfindWin() const { return m_cws < m_tws; }
    unsigned getNeedExp() const;
    // 0 when the player is not ranked.
    unsigned getMyRank() const;
    bool isNotOpenByFourWeek() const;
    soulRoad::SoulRoadWinReward* findNextReward() const;
    engine::Array* findWinRewardByWinTime() const;

    void onGetSoulRoadData(const Json::Value& data);
    void parseAchieveReward(const Json::Value& ar);
    void parseRewardItems(const Json::Value& items, const Json::Value& status);
    void parseTargets(const Json::Value& list);
    void onAttack(const Json::Value& data);
    void onRefreshTarget(const Json::Value& soulRoad);
    void onFindWin(const Json::Value& soulRoad);
    void onSoulRoadWinReward(const Json::Value& soulRoad);
    void onExchange(const Json::Value& soulRoad);
    void onMallRefesh(const Json::Value& soulRoad);
    void onRank(const Json::Value& list);

private:
    unsigned m_lv = 0, m_bl = 0, m_exp = 0, m_score = 0, m_ts = 0, m_ws = 0, m_tws = 0, m_cws = 0, m_wr = 0, m_rft = 0,
             m_mrt = 0;
    int m_addExp = 0, m_addScore = 0;
    bool m_isWin = false;
    unsigned m_atm = 0;
    bool m_open = false;
    unsigned m_openTs = 0;
    unsigned m_rankTime = 0;
    unsigned m_askedMrt = 0;  // the store refresh time last asked about
    ArrayOf<soulRoad::SoulRoadRankInfo> m_ranks;
    ArrayOf<soulRoad::SoulRoadTarget> m_targets;
    DictionaryOf<soulRoad::SoulRoadExp> m_levels;
    ArrayOf<soulRoad::SoulRoadReward> m_achievements;
    DictionaryOf<engine::Array> m_winRewards;
    DictionaryOf<soulRoad::SoulRoadPointReward> m_pointRewards;
    ArrayOf<soulRoad::SoulRoadPointReward> m_store;
};
