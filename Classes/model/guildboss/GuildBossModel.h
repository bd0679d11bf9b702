#pragma once

#include "model/guildboss/GuildBossRecords.h"

class HttpClient;

// The guild's exploration of its map of stages: the guild's state, the player's record with his kits, the weather and
// buffs, three rankings, the wounded, four reward tables and the stages' names. Posts "guildexplore get",
// "guildexplore update", "guildexplore get woundedlist", "guildexplore get guildrank", "guildexplore get memberrank",
// "guildexplore get rescuetimerank", "guildexplore get kit", "guildexplore get totalexploit",
// "guildexplore get totalrewardstate" and "guildexplore get explorerewardstate".
class GuildBossModel : public Model {
public:
    bool init() override;
    // Also when the guild is gone: the next use asks again.
    void reset() override;
    ~GuildBossModel() override;

    virtual guildboss::GuildExplore* getGuildExplore() const { return m_explore; }
    virtual guildboss::GuildExploreUser* getGuildExploreUser() const { return m_user; }
    // 0 to 4.
    virtual unsigned getGuildExploreWeather() const { return m_weather; }
    virtual unsigned getGuildExploreWeatherEffect() const { return m_weatherEffect; }
    virtual guildboss::GuildExploreBuffAdd* getGuildExploreBuffAdd() const { return m_buffs; }
    virtual engine::Array* getGuildRankList() const { return m_guildRankList.rows; }
    virtual engine::Array* getWoundedUserList() const { return m_woundedList.rows; }
    virtual engine::Array* getMemberRankList() const { return m_memberRankList.rows; }
    virtual engine::Array* getRescueTimeRankList() const { return m_rescueRankList.rows; }
    // By id.
    virtual engine::Dictionary* getRewardGlobalList() const { return m_globalRewards; }
    virtual engine::Dictionary* getRewardExploreList() const { return m_exploreRewards; }
    virtual engine::Dictionary* getRewardPersonList() const { return m_personRewards; }
    virtual engine::Dictionary* getRewardGuildList() const { return m_guildRewards; }
    virtual unsigned getExploitAdd() const { return m_exploitAdd; }
    virtual unsigned getGuildGlobalExploit() const { return m_guildGlobalExploit; }
    virtual engine::Dictionary* getMapInfoList() const { return m_maps; }
    virtual engine::Array* getWeatherList() const { return m_weathers; }

    void syncGuildBoss();
    void syncWoundedList();
    void syncGuildRank();
    void syncMemberRank();
    void syncRescueTimeRank();
    // On while the exploration screen is shown.
    void setRefreshGuildBoss(bool on);
    void refreshGuildBoss(float = 0);
    guildboss::GuildKit* getGuildKitById(unsigned id) const;
    // A passed stage's reward waits to be claimed.
    bool getIsHaveCheckReward() const;

    // Replies.
    void parseSyncGuildBoss(JsonView args, JsonView data);
    void parseRefreshDate(JsonView args, JsonView data);
    void parseGuildBossFight(JsonView args, JsonView data);
    void parseWoundedList(JsonView args, JsonView data);
    void parseGuildRank(JsonView args, JsonView data);
    void parseMemberRank(JsonView args, JsonView data);
    void parseRescueTimeRank(JsonView args, JsonView data);
    void parseExploreRescue(JsonView args, JsonView data);
    void parseGetTotalExploit(JsonView args, JsonView data);
    void parseGetTotalExploitReward(JsonView args, JsonView data);
    void parseGetExploreReward(JsonView args, JsonView data);

private:
    struct List {
        ArrayOf<engine::Object> rows;
        bool loaded = false;
    };

    void sync(List& list, const char* event, void (HttpClient::*request)(Callback<JsonView, JsonView>, bool));
    void parseUser(JsonView json);
    void markClaimedStages();

    RefPtr<guildboss::GuildExplore> m_explore = guildboss::GuildExplore::create();
    RefPtr<guildboss::GuildExploreUser> m_user = guildboss::GuildExploreUser::create();
    RefPtr<guildboss::GuildExploreBuffAdd> m_buffs = guildboss::GuildExploreBuffAdd::create();
    unsigned m_weather = 0, m_weatherEffect = 0;
    List m_guildRankList, m_woundedList, m_memberRankList, m_rescueRankList;
    DictionaryOf<guildboss::GuildBossRewardGlobal> m_globalRewards;
    DictionaryOf<guildboss::GuildBossRewardExplore> m_exploreRewards;
    DictionaryOf<guildboss::GuildBossRewardPerson> m_personRewards;
    DictionaryOf<guildboss::GuildBossRewardGuild> m_guildRewards;
    DictionaryOf<guildboss::GuildBossMapInfo> m_maps;
    ArrayOf<guildboss::GuildBossWeather> m_weathers;
    unsigned m_exploitAdd = 0, m_guildGlobalExploit = 0;
    bool m_refreshOn = false;
    unsigned m_lastRefresh = 0;
};
