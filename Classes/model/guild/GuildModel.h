#pragma once

#include <map>

#include "model/guild/GuildActivities.h"

// The player's guild with its members, the guilds to join, applications both ways, other guilds opened in detail, and
// the guild's activities: notices, log, donation trees, quiz, sign-in and shop. Posts "guild get", "guild get list",
// "guild apply list", "guild details", "guild quit", "guild error no guild", "guild get notice", "guild get log",
// "guild tree" and "guild mall refresh".
class GuildModel : public Model {
public:
    bool init() override;
    // Also every GUILD_REFRESH_INTERVAL seconds: the next use asks the server again.
    void reset() override;
    ~GuildModel() override;

    virtual guild::GuildUser* getSelfInfo() const { return m_selfInfo; }
    virtual void setSelfInfo(guild::GuildUser* info) { m_selfInfo = info; }
    virtual guild::GuildInfo* getGuildInfo() const { return m_guildInfo; }
    virtual void setGuildInfo(guild::GuildInfo* info) { m_guildInfo = info; }
    virtual engine::Array* getGuildList() const { return m_guildList; }
    virtual void setGuildList(engine::Array* list) { m_guildList = list; }
    // Null until loaded.
    virtual engine::Array* getGuildApplication() const { return m_guildApplication; }
    virtual void setGuildApplication(engine::Array* list) { m_guildApplication = list; }
    virtual engine::Array* getSelfApplication() const { return m_selfApplication; }
    virtual void setSelfApplication(engine::Array* list) { m_selfApplication = list; }
    // Null until the first guild reply.
    virtual engine::Array* getGuildUser() const { return m_guildUser; }
    virtual void setGuildUser(engine::Array* list) { m_guildUser = list; }
    // Day groups, newest first.
    virtual engine::Array* getGuildLog() const { return m_guildLog; }
    virtual void setGuildLog(engine::Array* groups) { m_guildLog = groups; }
    virtual guild::GuildQuestion* getGuildQuestion() const { return m_guildQuestion; }
    virtual guild::GuildTree* getTreeChivalry() const { return m_treeChivalry; }
    virtual guild::GuildTree* getTreeOverlord() const { return m_treeOverlord; }
    virtual unsigned getMaxLevelChivalry() const { return m_chivalryLevels.size(); }
    virtual unsigned getMaxLevelOverlord() const { return m_overlordLevels.size(); }
    virtual guild::GuildMall* getGuildMall() const { return m_guildMall; }

    void resetGuild(float = 0) { reset(); }
    void syncFromServer();
    void syncGuildByID(unsigned guildId);
    void syncGuildApplyList();
    // Asks for the guild when a question may be due: at most once an interval, however often the pages look.
    void askForQuestion();

    // Replies.
    void parse(JsonView data);
    void parseGuildInfo(JsonView guild);
    void parseGuildSelfInfo(JsonView user);
    void parseGuildUser(JsonView list);
    void parseOtherGuildInfo(JsonView guild);
    void parseOtherGuildUser(JsonView list, unsigned guildId);
    void parseGuildList(JsonView list, unsigned offset);
    void parseSelfApplication(JsonView list);
    void parseGuildApplication(JsonView list);
    void changeSelfApplication(unsigned guildId, unsigned act);
    void dealGuildApplication(unsigned applicationId, unsigned act);
    void changePosition(JsonView args, JsonView data);
    void selfReplaceBoss(unsigned oldPresidentLevel);
    void quitGuild();
    void errorNoGuild();
    void refreshContribution(JsonView data);
    void refreshContribution();

    guild::GuildInfo* getOtherGuild(unsigned guildId) const { return m_otherGuilds.at(guildId); }
    engine::Array* getOtherGuildUsers(unsigned guildId) const { return m_otherGuildUsers.at(guildId); }
    guild::GuildUserBasics* getGuildUserBasicsByUserId(unsigned userId) const;

    // Whether the president has been away long enough to be replaced.
    bool canReplaceBoss() const;
    // 1 the player may take over, 2 only an active assistant may, 3 a more contributing member may.
    int guildUserCanReplace() const;

    std::string GetKnighthoodNameByLevel(unsigned level) const;
    std::string getPositionByType(unsigned position) const;
    std::string getLastLoginDescByInveter(const guild::GuildUserBasics* member) const;
    engine::Array* getGuildFuncList() const { return m_funcs.get()->copy(); }

    // Activities.
    engine::Array* getGuildNoticeByType(unsigned type);
    void parseGuildNotice(JsonView list, unsigned type);
    guild::GuildNotice* parseOneNotice(JsonView json) const;
    void addGuildNotice(guild::GuildNotice* notice, unsigned type = guild::GuildNoticeTypeNone);
    void addGuildNotice(JsonView json);
    void parseGuildLog(JsonView list);
    void parseTree(JsonView guild);
    guild::GuildTreeSkill* getTreeSkillByLevelAndType(unsigned level, unsigned type) const;
    void setOverlordTimes(unsigned times);
    // A remaining contribution below 0 is none given.
    void parseGuildMall(JsonView mall, std::int64_t remainContribution);
    guild::GuildMallGoods* getMallGoodsById(unsigned goodsId) const { return m_mallGoods.at(goodsId); }

private:
    void loadActivityTables();
    ArrayOf<guild::GuildUserBasics> members() const { return m_guildUser.get(); }
    guild::GuildUserBasics* makeMember(JsonView json) const;
    void setOfficerPosition(guild::GuildUserBasics* member, const guild::GuildInfo* guild) const;
    void sortMembers() const;

    RefPtr<guild::GuildUser> m_selfInfo = guild::GuildUser::create();
    RefPtr<guild::GuildInfo> m_guildInfo = guild::GuildInfo::create();
    RefPtr<engine::Array> m_guildUser, m_guildApplication;
    RefPtr<engine::Array> m_guildList = engine::Array::create();
    RefPtr<engine::Array> m_selfApplication = engine::Array::create();
    RefPtr<engine::Array> m_guildLog = engine::Array::create();
    DictionaryOf<guild::GuildInfo> m_otherGuilds;
    DictionaryOf<engine::Array> m_otherGuildUsers;

    ArrayOf<guild::GuildFunc> m_funcs;
    DictionaryOf<guild::GuildLevel> m_levels;
    DictionaryOf<guild::GuildKnighthoodLevel> m_knighthoods;
    ArrayOf<guild::GuildLastLoginDesc> m_lastLoginDescs;

    RefPtr<engine::Dictionary> m_notices;  // type to list; null until the first request
    RefPtr<guild::GuildQuestion> m_guildQuestion;
    RefPtr<guild::GuildTree> m_treeOverlord, m_treeChivalry;
    RefPtr<guild::GuildMall> m_guildMall;
    unsigned m_questionAskedAt = 0;
    DictionaryOf<guild::GuildLevel> m_chivalryLevels, m_overlordLevels;
    DictionaryOf<guild::GuildTreeSkill> m_chivalrySkills, m_overlordSkills;
    DictionaryOf<guild::GuildCoins> m_coins;
    DictionaryOf<guild::GuildQuestion> m_questions;
    std::map<unsigned, std::string> m_marqueeFormats;
    DictionaryOf<guild::GuildMallGoods> m_mallGoods;
};
