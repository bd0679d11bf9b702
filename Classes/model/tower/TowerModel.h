#pragma once

#include "model/tower/TowerRecords.h"

// The tower: the climb, its bonuses, the continue prices, the points shop, today's and yesterday's rankings, and the
// last fight for a replay. Posts "update tower info", "update tower add", "update tower rank" and "update tower old
// rank". Whether it is synced tells that the climb arrived since the day began.
class TowerModel : public Model {
public:
    ~TowerModel() override;
    bool init() override;
    // A new login changes nothing: the day's own reset does that.
    void reset() override {}

    virtual unsigned getMyRank() const { return m_myRank; }
    virtual engine::Array* getRanks() const { return m_ranks; }
    virtual engine::Array* getOldRanks() const { return m_oldRanks; }
    // Forgets the climb at the start of each server day.
    virtual void dailyReset(float = 0);

    tower::TowerInfo* getTowerInfo() const { return m_info; }
    tower::TowerAdd* getTowerAdd() const { return m_add; }
    tower::TowerStatus* getTowerStatus() const { return m_status; }
    engine::Array* getContinueDatas() const { return m_continues; }

    void tower_get(const Json::Value& tower, bool notify);
    void tower_add(const Json::Value& value);
    void AddTowerScores(int delta);
    void ClearTowerBuff();
    void SetFightResult(const Json::Value& data);

    void SetInBattle(bool inBattle);
    bool IsInBattle() const { return m_status && m_status->inBattle; }
    bool IsWin() const { return m_status && m_status->fightResult->win; }
    tower::NavigationType GetCurrentType() const { return m_status ? m_status->currentType : tower::kTowerNavNone; }
    void SetCurrentType(tower::NavigationType type);
    void SetNeedChooseBuf(bool need);
    bool IsNeedChooseBuf() const { return m_info && m_info->needChooseBuff; }

    // 0 when the continue is paid in premium points.
    unsigned getNeedCoins(tower::TowerContinueData* row) const;
    void getExchangeArray(engine::Array* out) const;

    // Asks unless a ranking of today arrived less than ten minutes ago.
    void updateTowerRank(bool force = false);
    // Asks once a day.
    void updateTowerOldRank();
    void updateTowerRanks(const Json::Value& list, const Json::Value& myRank, unsigned replyTime);
    void updateTowerOldRanks(const Json::Value& list);

    void cacheBattleInfo();
    bool isCanReplayBattle() const { return !m_battle.empty(); }
    void replayBattle();

private:
    static void fillRanks(engine::Array* ranks, JsonView list);

    unsigned m_myRank = 0;
    ArrayOf<tower::TowerRankInfo> m_ranks, m_oldRanks;
    RefPtr<tower::TowerInfo> m_info;
    RefPtr<tower::TowerAdd> m_add;
    RefPtr<tower::TowerStatus> m_status;
    ArrayOf<tower::TowerContinueData> m_continues;
    ArrayOf<tower::TowerExchangeInfo> m_exchanges;
    unsigned m_rankTime = 0;
    unsigned m_oldRankDay = 0;  // the start of the day whose old ranking arrived; 0 for none
    std::string m_battle;
};
