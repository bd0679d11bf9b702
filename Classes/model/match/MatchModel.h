#pragma once

#include "model/match/MatchConfig.h"

// The cup of one server: sign-up, the player's own matches, the last eight's bracket, bets and the ranking. Results
// stay hidden until their round's time has passed or the replay was watched; the watched marks are kept for the day.
// Posts "update matchInfo", "update matchList", "update VSList", "update betList" and "update matchRankList".
class MatchModel : public Model {
public:
    bool init() override;
    // Keeps the sign-up, own matches, ranking and marks; the bracket and bets are fetched anew.
    void reset() override;

    virtual bool getIsSigned() const { return m_isSigned; }
    virtual engine::Array* getRankInfoVec() const { return m_ranks; }
    virtual unsigned getScore() const { return m_score; }

    match::MatchConfig* getConfig() const { return m_config; }
    unsigned getMaxBet() const { return m_maxBet; }
    engine::Array* getBetInfos() const { return m_bets; }

    void parseSignUp(const Json::Value& cup);
    void parseMatchs(const Json::Value& list, unsigned replyTime);
    void parseVSMatchs(const Json::Value& list);
    void parseBet(const Json::Value& bet);
    void parseBets(const Json::Value& list);
    void parseRanks(const Json::Value& list);
    void inited();
    void signedUp();
    void updateMatchRate(unsigned finalNum, unsigned mid, unsigned rate1, unsigned rate2);
    void mReward(unsigned finalNum, unsigned mid);
    void updateBetInfo(unsigned finalNum, unsigned mid);

    match::MatchInfo* getMatchInfo(unsigned finalNum, unsigned mid) const;
    match::VSInfo* getVSInfo(unsigned finalNum, unsigned mid) const;
    match::BetInfo* getBetInfo(unsigned finalNum, unsigned mid) const;
    unsigned getMatchInfoCount() const { return m_matches.size(); }
    // Asks unless the ranking is younger than its cool-down.
    void getRankData();

    // The own matches of the rounds that have started; only the newest can still hide its result.
    void getMatchInfoVec(engine::Array* out) const;
    // Empty for a round that has not started.
    void getVSListByFinalNum(match::MatchFinalCat stage, engine::Array* out) const;
    // The stage that the bracket opens on: it stays on a revealed round until all its pairings were watched.
    match::MatchFinalCat getMatching() const;
    // Seconds until the cup data must be fetched again: 0 now, -1 never.
    int checkTime() const;
    // Seconds until what may be shown changes; negative for never.
    int refreshTime() const;
    void refreshWatchedMatch();
    void watchReplay(unsigned finalNum, unsigned mid);
    void watchReplay(match::MatchInfo* match);
    void watchReplay(match::VSInfo* pairing);
    void readSavedData();

private:
    void parseVSMatch(JsonView json, match::VSInfo* pairing);
    void revealParsed(match::VSInfo* pairing);
    bool isMarked(long long bit) const { return bit >= 0 && bit < 32 && (m_vsWatchedMask >> bit & 1); }
    // Marks of an earlier day reveal nothing today.
    void forgetStaleMarks();
    void forgetMarks();

    bool m_isSigned = false;
    ArrayOf<match::MatchRankInfo> m_ranks;
    unsigned m_score = 0, m_rankTime = 0;
    ArrayOf<match::MatchInfo> m_matches;
    ArrayOf<match::VSInfo> m_pairings;
    ArrayOf<match::BetInfo> m_bets;
    RefPtr<match::MatchConfig> m_config;
    unsigned m_processTime = 0, m_maxBet = 0;
    unsigned m_vsWatchedMask = 0;
    unsigned m_lastWatchedFinalNum = match::kNoRound;
    unsigned m_marksTime = 0;  // when the marks were stored; 0 for none
};
