/*
 * Holds the data of the guild's exploration as value objects of two sorts. Those with create()
 * start at their initial values and take a reply through parse(); those built from a TableRow get
 * their table columns once, in the constructor. What depends on the player is laid over the table
 * rows later through setters, such as the number of a kit or the received flag of a stage's
 * reward. None of the setters here posts an event, so whoever changes a record has to tell the
 * observers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "model/Model.h"

namespace guildboss {

// The guild's exploration: the stage being explored and what is left of its boss.
class GuildExplore : public ValueObjcet {
public:
    // A fresh record has stage 0, the same value as a finished map, so the stage means something
    // only after parse() has run.
    static GuildExplore* create() { return engine::construct<GuildExplore>(); }
    void parse(JsonView json);

    unsigned getId() const { return m_id; }
    unsigned getGuildId() const { return m_guildId; }
    // From 1; 0 once the map is finished.
    unsigned getCurExplore() const { return m_curExplore; }
    unsigned getExploit() const { return m_exploit; }
    float getHpPct() const { return m_hpPct; }
    // Text here, while GuildExploreUser keeps its week as a number: the two can't be compared
    // without converting one.
    const std::string& getWeek() const { return m_week; }

private:
    unsigned m_id = 0, m_guildId = 0, m_curExplore = 0, m_exploit = 0;
    float m_hpPct = 0;
    std::string m_week;
};

// A kind of kit, and how many the player holds.
class GuildKit : public ValueObjcet {
public:
    // Reads columns 0 to 2. The number held is not in the table and stays 0 until setNum(), so a
    // kit of which the player has none is still a valid record.
    explicit GuildKit(const TableRow& row) : m_id(row.asUInt(0)), m_name(row.text(1)), m_content(row.text(2)) {}

    unsigned getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getContent() const { return m_content; }
    unsigned getNum() const { return m_num; }
    void setNum(unsigned num) { m_num = num; }

private:
    unsigned m_id;
    std::string m_name, m_content;
    unsigned m_num = 0;
};

// The player's own exploration record.
class GuildExploreUser : public ValueObjcet {
public:
    static GuildExploreUser* create() { return engine::construct<GuildExploreUser>(); }
    void parse(JsonView json);

    unsigned getId() const { return m_id; }
    unsigned getUserId() const { return m_userId; }
    unsigned getGuildId() const { return m_guildId; }
    unsigned getWeek() const { return m_week; }
    unsigned getAvailTimes() const { return m_availTimes; }
    unsigned getPaidTimes() const { return m_paidTimes; }
    unsigned getWounded() const { return m_wounded; }
    unsigned getAddBuffTs() const { return m_addBuffTs; }
    void setAddBuffTs(unsigned time) { m_addBuffTs = time; }
    unsigned getExploit() const { return m_exploit; }
    unsigned getExploitToday() const { return m_exploitToday; }
    unsigned getExploitMakeUp() const { return m_exploitMakeUp; }
    // Every kind of kit, in table order.
    engine::Array* getKits() const { return m_kits; }
    // Takes the untyped array as one of GuildKit, so it must hold nothing else.
    void setKits(engine::Array* kits) { m_kits = ArrayOf<GuildKit>(kits); }
    // Bit (id - 1) is set for each global reward claimed.
    unsigned getGlobalReward() const { return m_globalReward; }
    // Replaces the whole mask. To add one claim, combine its bit with the old value: with rewards
    // 1 and 3 claimed the mask is 1 + 4 = 5, and claiming reward 2 makes it 7. A 32-bit mask has
    // room for ids 1 to 32.
    void setGlobalReward(unsigned bits) { m_globalReward = bits; }
    // The stages whose reward was claimed.
    const std::vector<unsigned>& getExploreReward() const { return m_exploreReward; }
    // Replaces the list rather than adding to it, so references into the old one that came from
    // getExploreReward() must not be used afterwards. The received flags of the
    // GuildBossRewardExplore rows don't follow by themselves.
    void setExploreReward(std::vector<unsigned> ids) { m_exploreReward = std::move(ids); }
    // The kits that the player holds.
    unsigned getKitsCount() const;
    GuildKit* getHaveKitByIndex(unsigned index) const;

private:
    unsigned m_id = 0, m_userId = 0, m_guildId = 0, m_week = 0, m_availTimes = 0, m_paidTimes = 0, m_wounded = 0;
    unsigned m_addBuffTs = 0, m_exploit = 0, m_exploitToday = 0, m_exploitMakeUp = 0;
    ArrayOf<GuildKit> m_kits;
    unsigned m_globalReward = 0;
    std::vector<unsigned> m_exploreReward;
};

// The guild's levels of buff kinds 1 to 5.
class GuildExploreBuffAdd : public ValueObjcet {
public:
    static GuildExploreBuffAdd* create() { return engine::construct<GuildExploreBuffAdd>(); }
    void parse(JsonView json);
    // Returns a copy: a caller that keeps it won't see later levels, and iterators taken from two
    // separate calls belong to different vectors.
    std::vector<unsigned> getBuffList() const { return m_levels; }

private:
    // The parentheses make five levels of 0, so the list has its full length before any reply.
    // Braces would make a single level of 5.
    std::vector<unsigned> m_levels = std::vector<unsigned>(5);
};

// A guild by name, total fight and exploit. It has neither an id nor a rank: two guilds of the
// same name look alike here, and a row doesn't know its own place in a list.
class GuildExploreGuildInfo : public ValueObjcet {
public:
    static GuildExploreGuildInfo* create() { return engine::construct<GuildExploreGuildInfo>(); }
    void parse(JsonView json);

    const std::string& getName() const { return m_name; }
    std::uint64_t getTotalFight() const { return m_totalFight; }
    unsigned getExploit() const { return m_exploit; }

private:
    std::string m_name;
    // Wider than the fight of a single GuildWoundedUser. Narrowed to 32 bits, it would wrap above
    // 4294967295.
    std::uint64_t m_totalFight = 0;
    unsigned m_exploit = 0;
};

class GuildMember : public ValueObjcet {
public:
    static GuildMember* create() { return engine::construct<GuildMember>(); }
    void parse(JsonView json);

    unsigned getUserId() const { return m_userId; }
    const std::string& getName() const { return m_name; }
    unsigned getExploit() const { return m_exploit; }

private:
    unsigned m_userId = 0;
    std::string m_name;
    unsigned m_exploit = 0;
};

// Has the same shape as GuildMember but counts rescues instead of exploit. GuildBossModel keeps
// its rankings as lists of plain objects, so the compiler won't notice when a row is cast to the
// wrong one of the two.
class GuildMemberRescueTimes : public ValueObjcet {
public:
    static GuildMemberRescueTimes* create() { return engine::construct<GuildMemberRescueTimes>(); }
    void parse(JsonView json);

    unsigned getUserId() const { return m_userId; }
    const std::string& getName() const { return m_name; }
    unsigned getRescueTimes() const { return m_rescueTimes; }

private:
    unsigned m_userId = 0;
    std::string m_name;
    unsigned m_rescueTimes = 0;
};

// A wounded guild mate, and who rescued him.
class GuildWoundedUser : public ValueObjcet {
public:
    static GuildWoundedUser* create() { return engine::construct<GuildWoundedUser>(); }
    void parse(JsonView json);

    unsigned getUserId() const { return m_userId; }
    const std::string& getName() const { return m_name; }
    unsigned getUserLv() const { return m_userLv; }
    unsigned getFight() const { return m_fight; }
    // Empty while nobody has.
    const std::string& getRescueName() const { return m_rescueName; }
    // The name is the only mark of a rescue in this record, so setting an empty one turns the row
    // back into one that nobody has rescued.
    void setRescueName(const std::string& name) { m_rescueName = name; }

private:
    unsigned m_userId = 0;
    std::string m_name;
    unsigned m_userLv = 0, m_fight = 0;
    std::string m_rescueName;
};

// A reward table's row: its awards, which several table rows may add to.
class GuildBossReward : public ValueObjcet {
public:
    unsigned getId() const { return m_id; }
    engine::Array* getItemList() const { return m_itemList; }
    // The constructors of the reward classes leave the list empty; a reward has no awards until
    // this is called.
    void addAward(int type, int id, int count);

protected:
    unsigned m_id = 0;
    ArrayOf<engine::Object> m_itemList;
};

// For the guild's total exploit. Whether it was claimed is the player's globalReward bit.
class GuildBossRewardGlobal : public GuildBossReward {
public:
    // The id belongs to the base class, so it can't stand in the initializer list and is assigned
    // in the body. The other rewards do the same.
    explicit GuildBossRewardGlobal(const TableRow& row) : m_needValue(row.asUInt(4)) { m_id = row.asUInt(0); }
    unsigned getNeedValue() const { return m_needValue; }
    // Constant, because the row keeps no state of the player.
    bool getIsReceived() const { return false; }

private:
    unsigned m_needValue;
};

// For a stage passed.
class GuildBossRewardExplore : public GuildBossReward {
public:
    explicit GuildBossRewardExplore(const TableRow& row) { m_id = row.asUInt(0); }
    bool getIsReceived() const { return m_isReceived; }
    // Starts as false and is not worked out from the player's list of claimed stages, so it has to
    // be set again whenever that list changes.
    void setIsReceived(bool received) { m_isReceived = received; }

private:
    bool m_isReceived = false;
};

// For a ranking, with its condition.
class GuildBossRankReward : public GuildBossReward {
public:
    // The condition is kept as the table's text and not taken apart, so it suits display rather
    // than comparing ranks.
    explicit GuildBossRankReward(const TableRow& row) : m_condition(row.text(1)) { m_id = row.asUInt(0); }
    const std::string& getCondition() const { return m_condition; }

private:
    std::string m_condition;
};

// Adds only a type of its own, so that rewards for persons and for guilds can't be put into each
// other's dictionaries. The using line passes on the constructor that takes a table row.
class GuildBossRewardPerson : public GuildBossRankReward {
public:
    using GuildBossRankReward::GuildBossRankReward;
};

class GuildBossRewardGuild : public GuildBossRankReward {
public:
    using GuildBossRankReward::GuildBossRankReward;
};

// A row of the weather table, fixed once built. The weather now in force is not marked here;
// GuildBossModel holds it as a number.
class GuildBossWeather : public ValueObjcet {
public:
    explicit GuildBossWeather(const TableRow& row)
        : m_id(row.asUInt(0)), m_effect(row.asUInt(1)), m_desc(row.text(2)) {}

    unsigned getId() const { return m_id; }
    unsigned getEffect() const { return m_effect; }
    const std::string& getDesc() const { return m_desc; }

private:
    unsigned m_id, m_effect;
    std::string m_desc;
};

class GuildBossMapInfo : public ValueObjcet {
public:
    explicit GuildBossMapInfo(const TableRow& row) : m_id(row.asUInt(0)), m_name(row.text(1)) {}

    unsigned getId() const { return m_id; }
    const std::string& getName() const { return m_name; }

private:
    unsigned m_id;
    std::string m_name;
};

}  // namespace guildboss
