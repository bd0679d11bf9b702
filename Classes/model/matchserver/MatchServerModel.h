#pragma once

#include "model/matchserver/MatchServerRecords.h"

// The cross-server cup: the pairings with players of the own server, the last eight of the bracket, the champion,
// cheers, bets and rewards. All six rounds are fought in one day; results stay hidden until their round is over or
// the replay was watched, and the watched marks are kept for the day. Posts "d_event_match_server_data_update",
// "d_event_matchserver_update_betlist", "d_event_match_server_cheerInfo_update", "d_event_match_parsecrosscupcheer_ok"
// and "d_event_match_get_award".
class MatchServerModel : public Model {
public:
    // A round's phase.
    enum Turn { kTurnNotOpen = 0, kTurnFighting = 1, kTurnOver = 2, kTurnOpen = 3 };
    // Bit i is pairing index i: (finalNum, mid) is mid + 63 - finalNum, 0 to 62.
    using Marks = std::uint64_t;

    bool init() override;

    virtual unsigned getLastMatchDate() const { return m_lastMatchDate; }
    // The cheers of the cheer request under way.
    virtual unsigned getTimes() const { return m_times; }
    virtual void setTimes(unsigned times) { m_times = times; }
    virtual unsigned getLastInitTime() const { return m_lastInitTime; }
    virtual void setLastInitTime(unsigned time) { m_lastInitTime = time; }
    // With a round header (finalNum - 1, mid 0) for each round.
    virtual engine::Array* getServerMatches() const { return m_serverMatches; }
    virtual engine::Array* getCrossMatchTable() const { return m_crossMatchTable; }
    virtual engine::Array* getCheerInfos() const { return m_cheerInfos; }
    virtual engine::Array* getMatchServerConfigs() const { return m_configs; }
    virtual engine::Array* getCRewards() const { return m_cRewards; }
    virtual engine::Array* getMReward() const { return m_mRewards; }
    virtual marchServer::CrossChampion* getCrossChampion() const { return m_champion; }
    virtual marchServer::CrossUser* getmCrossUser() const { return m_crossUser; }
    // The reward whose claim is under way.
    virtual marchServer::RewardInfo* getRewardInfo() const { return m_rewardInfo; }
    virtual void setRewardInfo(marchServer::RewardInfo* info) { m_rewardInfo = info; }
    virtual engine::Array* getMatchServerTimes() const { return m_stageTimes; }

    void parseInitData(const Json::Value& data);
    void parseCheerInfo(const Json::Value& data);
    void parseCrossCupCheer(const Json::Value& data);
    void addBetInfo(const Json::Value& bets);
    void getRewardSuccess();

    // Uses the cached counts while they are fresh.
    void getHttpCheerInfo(unsigned finalNum, unsigned mid);
    void getHttpCrossCupCheer(unsigned finalNum, unsigned mid, unsigned times);
    void getHttpCrossCupBet(unsigned finalNum, unsigned mid, unsigned winner);
    void WatchBattle(unsigned finalNum, unsigned mid);
    void getHttpServerMatches();

    match::VSInfo* getMatchInfo(unsigned finalNum, unsigned mid) const;
    match::VSInfo* getMatchTableInfo(unsigned finalNum, unsigned mid) const { return getMatchInfo(finalNum, mid); }
    match::VSInfo* getCrossMatchTableInfo(unsigned finalNum, unsigned mid) const;
    marchServer::Bet* getBetInfo(unsigned finalNum, unsigned mid) const;
    marchServer::CheerInfo* getChaeerInfoByFandMid(unsigned finalNum, unsigned mid) const;
    marchServer::MReward* findMRewardByFandMid(unsigned finalNum, unsigned mid) const;
    marchServer::CReward* findCRewardByFandMid(unsigned finalNum, unsigned mid, unsigned lv) const;
    marchServer::MatchServerTime* findTimeByF(unsigned finalNum) const;
    float getLimitByF(unsigned finalNum) const;
    // The stage's rows that are cheer rewards, in table order.
    ArrayOf<marchServer::MatchServerConfig> getCheerRewardInfoByFandLv(unsigned finalNum, unsigned lv) const;
    // The player has worshipped the champion today.
    bool isWorshipOk() const;
    void getRewards(engine::Array* out) const;

    // The stage fought at that time; 0 before the first round.
    match::MatchFinalCat getTurnByTime(unsigned time) const;
    Turn getMatchTurn(match::MatchFinalCat stage) const;
    bool canCheerByF(match::MatchFinalCat stage) const;
    // Fetches once a round, and anew on a new day.
    void initHttpData();
    void parseServerMatches(const Json::Value& list);
    void parseCrossMatchTable(const Json::Value& list);
    void watchReplay(unsigned finalNum, unsigned mid);
    void watchReplay() { watchReplay(m_reportFinalNum, m_reportMid); }
    void readSavedData();
    // Today is the cup's day.
    bool isFirghtDay() const;
    // The shown pairings and round headers of the server list, by stage.
    void getMatchInfoVec(engine::Array* out) const;

    Marks getWatchedMask() const { return m_watchedMask; }
    Marks getVsWatchedMask() const { return m_vsWatchedMask; }

private:
    void onCheerReply(JsonView request, JsonView reply);
    void parsePairings(JsonView list, bool serverList);
    void forgetStaleMarks();
    void storeMarks();

    unsigned m_lastMatchDate = 0, m_times = 0, m_lastInitTime = 0;
    ArrayOf<match::VSInfo> m_serverMatches, m_crossMatchTable;
    ArrayOf<marchServer::CheerInfo> m_cheerInfos;
    ArrayOf<marchServer::MatchServerConfig> m_configs;
    ArrayOf<marchServer::CReward> m_cRewards;
    ArrayOf<marchServer::MReward> m_mRewards;
    RefPtr<marchServer::CrossChampion> m_champion = marchServer::CrossChampion::create();
    RefPtr<marchServer::CrossUser> m_crossUser = marchServer::CrossUser::create();
    RefPtr<marchServer::RewardInfo> m_rewardInfo;
    ArrayOf<marchServer::MatchServerTime> m_stageTimes;
    unsigned m_reportFinalNum = 0, m_reportMid = 0;
    unsigned m_cheerInfoFinalNum = 0, m_cheerInfoMid = 0;
    Marks m_watchedMask = 0, m_vsWatchedMask = 0;
    unsigned m_marksTime = 0;  // when the marks were stored; 0 for none
};
