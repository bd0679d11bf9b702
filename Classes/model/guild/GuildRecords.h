/*
 * Holds the guild feature's records, some parsed from server replies and some built from rows of
 * config tables. They are mostly plain state: GuildModel works out what spans several records and
 * writes it back through setters or, for GuildInfo, as a friend. GuildUser overrides parse to
 * extend the member fields, while GuildInfo keeps the inherited parse and adds parseDetails beside
 * it. Which of the two is called matters, because only parse reads the guild id.
 */
#pragma once

#include <cstdint>

#include "model/Model.h"

// Declared at global scope because the friend declaration in GuildInfo names ::GuildModel, and a
// qualified name must already be known.
class GuildModel;

namespace guild {

// Removed and None share the value 0, so code can't tell them apart and a switch can't have a case
// for both.
enum GuildPosition : unsigned {
    GuildPositionRemoved = 0,
    GuildPositionMember = 1,
    GuildPositionAssistant = 2,
    GuildPositionPresident = 3,
    GuildPositionNone = 0,
};

// One row of the list of guilds to join.
class GuildBasics : public ValueObjcet {
public:
    // Each derived record declares its own create, which hides this one; without it
    // GuildInfo::create() would build a plain GuildBasics.
    static GuildBasics* create() { return engine::construct<GuildBasics>(); }
    // Reads what is present; the applied mark is always cleared.
    virtual void parse(JsonView json);

    virtual unsigned getGuildID() const { return m_guildID; }
    virtual void setGuildID(unsigned id) { m_guildID = id; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual unsigned getLevel() const { return m_level; }
    virtual void setLevel(unsigned level) { m_level = level; }
    virtual unsigned getUserCount() const { return m_userCount; }
    virtual void setUserCount(unsigned count) { m_userCount = count; }
    virtual bool getIsApplied() const { return m_isApplied; }
    virtual void setIsApplied(bool applied) { m_isApplied = applied; }

protected:
    unsigned m_guildID = 0;
    std::string m_name;
    unsigned m_level = 0, m_userCount = 0;
    bool m_isApplied = false;
};

// A whole guild: the player's own, or another opened in detail. The model fills it.
class GuildInfo : public GuildBasics {
public:
    static GuildInfo* create() { return engine::construct<GuildInfo>(); }
    // The fields that every guild reply carries, without the creation time.
    void parseDetails(JsonView json);

    unsigned getFounderID() const { return m_founderID; }
    void setFounderID(unsigned id) { m_founderID = id; }
    unsigned getLeaderID() const { return m_leaderID; }
    void setLeaderID(unsigned id) { m_leaderID = id; }
    const std::string& getAnnouncement() const { return m_announcement; }
    void setAnnouncement(const std::string& text) { m_announcement = text; }
    // Contribution gathered inside the current level, and what the level spans.
    unsigned getContributionLevel() const { return m_contributionLevel; }
    // For a level that starts at 1000 and spans 500, a total contribution of 1200 means 200 here
    // and 500 in the next field.
    void setContributionLevel(unsigned value) { m_contributionLevel = value; }
    unsigned getContributionNext() const { return m_contributionNext; }
    void setContributionNext(unsigned value) { m_contributionNext = value; }
    unsigned getAssistant1() const { return m_assistants[0]; }
    void setAssistant1(unsigned id) { m_assistants[0] = id; }
    unsigned getAssistant2() const { return m_assistants[1]; }
    void setAssistant2(unsigned id) { m_assistants[1] = id; }
    unsigned getAssistant3() const { return m_assistants[2]; }
    void setAssistant3(unsigned id) { m_assistants[2] = id; }
    unsigned getContribution() const { return m_contribution; }
    void setContribution(unsigned value) { m_contribution = value; }
    unsigned getContributionAdded() const { return m_contributionAdded; }
    // parseDetails leaves this amount alone, whereas GuildUser::parse sets the player's
    // counterpart back to 0.
    void setContributionAdded(unsigned value) { m_contributionAdded = value; }
    // This and the created-today flag have no setter and are not touched by parseDetails; the
    // friend declaration below is what lets GuildModel write them.
    unsigned getCreateTs() const { return m_createTs; }
    bool getIsCreatedToday() const { return m_isCreatedToday; }

    bool isAssistant(unsigned userId) const;
    // Slots count from 0.
    unsigned& assistantSlot(unsigned slot) { return m_assistants[slot]; }

private:
    friend class ::GuildModel;

    unsigned m_founderID = 0, m_leaderID = 0;
    std::string m_announcement;
    unsigned m_contributionLevel = 0, m_contributionNext = 0;
    // Three slots, 0 when empty; slot 0 is what getAssistant1 returns. assistantSlot hands out a
    // reference without a range check, so its argument must be 0, 1 or 2.
    unsigned m_assistants[3] = {};
    unsigned m_contribution = 0, m_contributionAdded = 0, m_createTs = 0;
    bool m_isCreatedToday = false;
};

// One guild member.
class GuildUserBasics : public ValueObjcet {
public:
    static GuildUserBasics* create() { return engine::construct<GuildUserBasics>(); }
    virtual void parse(JsonView json);

    virtual unsigned getUserId() const { return m_userId; }
    virtual void setUserId(unsigned id) { m_userId = id; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual unsigned getContribution() const { return m_contribution; }
    virtual void setContribution(unsigned value) { m_contribution = value; }
    // Read from its own key and not derived from the contribution, so setting one does not move
    // the other.
    virtual unsigned getRemainContribution() const { return m_remainContribution; }
    virtual void setRemainContribution(unsigned value) { m_remainContribution = value; }
    virtual GuildPosition getPosition() const { return m_position; }
    virtual void setPosition(GuildPosition position) { m_position = position; }
    virtual const std::string& getKnighthoodName() const { return m_knighthoodName; }
    virtual void setKnighthoodName(const std::string& name) { m_knighthoodName = name; }
    virtual unsigned getKnighthoodLevel() const { return m_knighthoodLevel; }
    virtual void setKnighthoodLevel(unsigned level) { m_knighthoodLevel = level; }
    virtual unsigned getLevel() const { return m_level; }
    virtual void setLevel(unsigned level) { m_level = level; }
    virtual unsigned getLastLoginTs() const { return m_lastLoginTs; }
    virtual void setLastLoginTs(unsigned time) { m_lastLoginTs = time; }
    // The leader of the member's line-up, and its dress; a head shows the dress when there is one.
    unsigned getLeaderWarriorId() const { return m_leaderWarriorId; }
    unsigned getLeaderDressId() const { return m_leaderDressId; }
    // Dress 0 with warrior 12 gives 12, and dress 40 with warrior 12 gives 40. The result is 0
    // only when both are 0.
    unsigned getAvatarId() const { return m_leaderDressId ? m_leaderDressId : m_leaderWarriorId; }
    int getGuildJoinBossState() const { return 1; }

    // Seconds since the last login; 0 for one that lies ahead.
    unsigned getAbsence() const;

protected:
    unsigned m_userId = 0;
    std::string m_name;
    unsigned m_contribution = 0, m_remainContribution = 0;
    // parse reads no position: a new record counts as a plain member until setPosition is called,
    // and a record parsed again keeps its former position.
    GuildPosition m_position = GuildPositionMember;
    std::string m_knighthoodName;
    // Until a login time is read it is 0, and getAbsence then returns the whole server time, which
    // looks like a very long absence.
    unsigned m_knighthoodLevel = 0, m_level = 0, m_lastLoginTs = 0;
    unsigned m_leaderWarriorId = 0, m_leaderDressId = 0;
};

// The player's own guild state.
class GuildUser : public GuildUserBasics {
public:
    static GuildUser* create() { return engine::construct<GuildUser>(); }
    // Overrides the virtual parse, so a call through a GuildUserBasics pointer also reads the
    // player's own fields.
    void parse(JsonView json) override;

    unsigned getGuildID() const { return m_guildID; }
    void setGuildID(unsigned id) { m_guildID = id; }
    unsigned getLastSign() const { return m_lastSign; }
    void setLastSign(unsigned time) { m_lastSign = time; }
    unsigned getLastAnswer() const { return m_lastAnswer; }
    void setLastAnswer(unsigned time) { m_lastAnswer = time; }
    unsigned getQuestionID() const { return m_questionID; }
    void setQuestionID(unsigned id) { m_questionID = id; }
    // Replies name the two trees differently: knight_ts and knight_times fill the chivalry fields,
    // king_ts and king_times the overlord ones.
    unsigned getChivalryTime() const { return m_chivalryTime; }
    void setChivalryTime(unsigned time) { m_chivalryTime = time; }
    unsigned getOverlordTime() const { return m_overlordTime; }
    void setOverlordTime(unsigned time) { m_overlordTime = time; }
    unsigned getChivalry() const { return m_chivalry; }
    void setChivalry(unsigned count) { m_chivalry = count; }
    unsigned getOverlord() const { return m_overlord; }
    void setOverlord(unsigned count) { m_overlord = count; }
    bool getIsSigned() const { return m_isSigned; }
    // Lets the mark change between replies; the next parse works it out again from the last
    // sign-in time, so that time should be set along with it.
    void setIsSigned(bool isSigned) { m_isSigned = isSigned; }
    // Contribution still missing to the next knighthood level; 0 at the top and for the president.
    unsigned getNextExp() const { return m_nextExp; }
    // Neither this nor the coins needed comes from parse, so both keep their old values after a
    // new reply until they are set again.
    void setNextExp(unsigned value) { m_nextExp = value; }
    unsigned getCoinsNeeded() const { return m_coinsNeeded; }
    void setCoinsNeeded(unsigned coins) { m_coinsNeeded = coins; }
    unsigned getContributionAdded() const { return m_contributionAdded; }
    // Counted on the client and not a reply field; every parse starts it again from 0.
    void setContributionAdded(unsigned value) { m_contributionAdded = value; }

private:
    unsigned m_guildID = 0, m_lastSign = 0, m_lastAnswer = 0, m_questionID = 0;
    unsigned m_chivalryTime = 0, m_overlordTime = 0, m_chivalry = 0, m_overlord = 0;
    bool m_isSigned = false;
    unsigned m_nextExp = 0, m_coinsNeeded = 0, m_contributionAdded = 0;
};

// An application, to the player's guild or by the player.
class GuildApplication : public ValueObjcet {
public:
    static GuildApplication* create() { return engine::construct<GuildApplication>(); }
    // The same keys serve both directions and no field tells them apart; the list that holds the
    // record does.
    void parse(JsonView json);

    unsigned getApplicationID() const { return m_applicationID; }
    void setApplicationID(unsigned id) { m_applicationID = id; }
    unsigned getGuildID() const { return m_guildID; }
    void setGuildID(unsigned id) { m_guildID = id; }
    unsigned getUserId() const { return m_userId; }
    void setUserId(unsigned id) { m_userId = id; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    unsigned getLevel() const { return m_level; }
    void setLevel(unsigned level) { m_level = level; }
    unsigned getFight() const { return m_fight; }
    void setFight(unsigned fight) { m_fight = fight; }

private:
    unsigned m_applicationID = 0, m_guildID = 0, m_userId = 0;
    std::string m_name;
    unsigned m_level = 0, m_fight = 0;
};

// A level of the guild, of knighthood or of a donation tree.
class GuildLevel : public ValueObjcet {
public:
    // The row constructor below suppresses the implicit default one, which create() needs to build
    // a level without a table row.
    GuildLevel() = default;
    explicit GuildLevel(const TableRow& row)
        : level(row.asUInt(0)), nextExp(row.asInt64(1)), totalExp(row.asInt64(2)) {}
    static GuildLevel* create() { return engine::construct<GuildLevel>(); }

    unsigned level = 0;
    // A level with totalExp 300 and nextExp 200 runs from 300 up to 500.
    std::int64_t nextExp = 0;   // what the level spans
    std::int64_t totalExp = 0;  // where it starts
};

// A knighthood level takes its first three columns in the same order as the other levels and adds
// the title from column 3.
class GuildKnighthoodLevel : public GuildLevel {
public:
    GuildKnighthoodLevel() = default;
    explicit GuildKnighthoodLevel(const TableRow& row) : GuildLevel(row), name(row.text(3)) {
        // The base constructor has already read columns 1 and 2 as 64-bit numbers; the body runs
        // after it and replaces them with the int reading, so knighthood thresholds have to fit an
        // int.
        nextExp = row.asInt(1);
        totalExp = row.asInt(2);
    }
    static GuildKnighthoodLevel* create() { return engine::construct<GuildKnighthoodLevel>(); }

    std::string name;  // the title
};

// A guild screen's menu entry.
class GuildFunc : public ValueObjcet {
public:
    // There is no default constructor and no create(), so an entry can be made only from a table
    // row.
    explicit GuildFunc(const TableRow& row) : m_menuType(row.asInt(0)), m_iconPath(row.text(1)) {}

    int getMenuType() const { return m_menuType; }
    void setMenuType(int type) { m_menuType = type; }
    const std::string& getIconPath() const { return m_iconPath; }
    void setIconPath(const std::string& path) { m_iconPath = path; }

private:
    int m_menuType;
    std::string m_iconPath;
};

// How long a member has been away, from the longest absence down.
class GuildLastLoginDesc : public ValueObjcet {
public:
    explicit GuildLastLoginDesc(const TableRow& row) : absentSeconds(row.asUInt(0)), text(row.text(1)) {}

    // The descending order lets a search stop at the first row not above the absence. With rows at
    // 604800, 86400 and 0, an absence of 90000 stops at 86400; in ascending order it would stop at
    // 0.
    unsigned absentSeconds;
    std::string text;
};

}  // namespace guild
