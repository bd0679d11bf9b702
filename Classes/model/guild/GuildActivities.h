/*
 * Declares the value objects of the guild's notices, log, donation trees, shop and activity
 * tables. Some are filled from server JSON through parse(), while the table records take their
 * fields from the columns of a TableRow. A log entry owns a polymorphic parameter object chosen by
 * its type, so readers go through GuildLog to reach it. The classes mostly hold data; GuildModel
 * does the lookups, derives values such as the marquee text and the remaining tree progress, and
 * announces changes.
 */
#pragma once

#include <cstdint>

#include "model/guild/GuildRecords.h"

namespace guild {

// The values arrive from the server as numbers and also key the marquee table and the notice
// lists, so they must not be renumbered.
enum GuildNoticeType : unsigned {
    GuildNoticeTypeNone = 0,  // the general list, which receives every notice
    GuildNoticeTypeAnswer = 1,
    GuildNoticeTypeOverlord = 2,
    GuildNoticeTypeChivalry = 3,
    GuildNoticeTypeSign = 4,
};

// A deed of a guild mate, as the guild screens' marquee shows it.
class GuildNotice : public ValueObjcet {
public:
    static GuildNotice* create() { return engine::construct<GuildNotice>(); }
    // Leaves the marquee text alone; GuildModel::parseOneNotice composes it afterwards.
    void parse(JsonView json);

    GuildNoticeType getType() const { return m_type; }
    void setType(GuildNoticeType type) { m_type = type; }
    const std::string& getUserName() const { return m_userName; }
    void setUserName(const std::string& name) { m_userName = name; }
    unsigned getContribution() const { return m_contribution; }
    void setContribution(unsigned value) { m_contribution = value; }
    unsigned getItemNumber() const { return m_itemNumber; }
    void setItemNumber(unsigned value) { m_itemNumber = value; }
    const std::string& getMarquee() const { return m_marquee; }
    void setMarquee(const std::string& text) { m_marquee = text; }

private:
    GuildNoticeType m_type = GuildNoticeTypeNone;
    // The name as received, without escaping; only the copy placed in the marquee is escaped.
    std::string m_userName;
    // For an overlord notice, m_itemNumber holds the raw amount after parse() and the divided one
    // once parseOneNotice is done.
    unsigned m_contribution = 0, m_itemNumber = 0;
    std::string m_marquee;
};

// The parameters of one kind of guild log entry.
class GuildLogBase : public ValueObjcet {
public:
    // Receives the entry's "params" object, not the whole entry.
    virtual void parse(JsonView params) = 0;
};

// A log entry that names one player.
class GuildLogOneName : public GuildLogBase {
public:
    // Only the pointer is kept, so the key must outlive the object; the subclasses pass string
    // literals.
    explicit GuildLogOneName(const char* key) : m_key(key) {}
    void parse(JsonView params) override { params.read(m_key, m_name); }

protected:
    const char* m_key;
    std::string m_name;
};

// The joining player's name is sent under "new", a key that GuildLogChangeName uses for the guild
// log's new name instead.
class GuildLogJoin : public GuildLogOneName {
public:
    GuildLogJoin() : GuildLogOneName("new") {}
    const std::string& getusername() const { return m_name; }
    void setusername(const std::string& name) { m_name = name; }
};

class GuildLogOut : public GuildLogOneName {
public:
    GuildLogOut() : GuildLogOneName("out") {}
    const std::string& getoutname() const { return m_name; }
    void setoutname(const std::string& name) { m_name = name; }
};

// Needs two names, "out" and "act", and therefore parses for itself rather than using
// GuildLogOneName.
class GuildLogKick : public GuildLogBase {
public:
    void parse(JsonView params) override {
        params.read("out", m_out);
        params.read("act", m_act);
    }
    const std::string& getoutname() const { return m_out; }
    void setoutname(const std::string& name) { m_out = name; }
    const std::string& getactname() const { return m_act; }
    void setactname(const std::string& name) { m_act = name; }

private:
    std::string m_out, m_act;
};

// A log entry that gives one number.
class GuildLogNumber : public GuildLogBase {
public:
    // As with GuildLogOneName, the key is not copied and has to be a literal or something equally
    // long-lived.
    explicit GuildLogNumber(const char* key) : m_key(key) {}
    void parse(JsonView params) override { params.read(m_key, m_value); }

protected:
    const char* m_key;
    unsigned m_value = 0;
};

// Also the base of the two classes for tree levels, so a change to the "newLv" key affects three
// log kinds.
class GuildLogUp : public GuildLogNumber {
public:
    GuildLogUp() : GuildLogNumber("newLv") {}
    unsigned getnewlv() const { return m_value; }
    void setnewlv(unsigned level) { m_value = level; }
};

class GuildLogChangeName : public GuildLogBase {
public:
    void parse(JsonView params) override {
        params.read("old", m_old);
        params.read("new", m_new);
    }
    const std::string& getoldName() const { return m_old; }
    void setoldName(const std::string& name) { m_old = name; }
    const std::string& getnewName() const { return m_new; }
    void setnewName(const std::string& name) { m_new = name; }

private:
    std::string m_old, m_new;
};

class GuildLogDragon : public GuildLogNumber {
public:
    GuildLogDragon() : GuildLogNumber("rank") {}
    unsigned getrank() const { return m_value; }
    void setrank(unsigned rank) { m_value = rank; }
};

// These two add no members: types 7 and 8 carry the same "newLv" number as type 4, and the
// separate classes keep the kinds apart.
class GuildLogUpKing : public GuildLogUp {};
class GuildLogUpKnight : public GuildLogUp {};

// One guild log entry; an unknown kind has no parameters.
class GuildLog : public ValueObjcet {
public:
    static GuildLog* create() { return engine::construct<GuildLog>(); }
    virtual void parse(JsonView json);

    virtual unsigned getId() const { return m_id; }
    virtual void setId(unsigned id) { m_id = id; }
    virtual unsigned getTs() const { return m_ts; }
    virtual void setTs(unsigned time) { m_ts = time; }
    virtual unsigned getType() const { return m_type; }
    // Changes the number only. The parameters are built in parse(), so they still match the old
    // type until setParams is called.
    virtual void setType(unsigned type) { m_type = type; }
    virtual GuildLogBase* getParams() const { return m_params; }
    virtual void setParams(GuildLogBase* params) { m_params = params; }

private:
    // GuildModel::parseGuildLog sorts by m_ts and cuts the log into days by it.
    unsigned m_id = 0, m_ts = 0, m_type = 0;
    // Holds a reference, which keeps the parameters alive as long as the entry; null for an
    // unknown type.
    RefPtr<GuildLogBase> m_params;
};

// A donation tree: 1 overlord (coins), 2 chivalry.
class GuildTree : public ValueObjcet {
public:
    static GuildTree* create() { return engine::construct<GuildTree>(); }

    unsigned getKind() const { return m_kind; }
    void setKind(unsigned kind) { m_kind = kind; }
    unsigned getLevel() const { return m_level; }
    void setLevel(unsigned level) { m_level = level; }
    std::uint64_t getItemCount() const { return m_itemCount; }
    void setItemCount(std::uint64_t count) { m_itemCount = count; }
    std::uint64_t getItemCountRest() const { return m_itemCountRest; }
    // Stores a result worked out in GuildModel::parseTree. Setting the level or the item count
    // does not update it.
    void setItemCountRest(std::uint64_t count) { m_itemCountRest = count; }

private:
    unsigned m_kind = 0, m_level = 0;
    std::uint64_t m_itemCount = 0, m_itemCountRest = 0;
};

// The player's guild shop: goods by slot, and the slots (from 1) already exchanged.
class GuildMall : public ValueObjcet {
public:
    static GuildMall* create() { return engine::construct<GuildMall>(); }

    // GuildModel::parseGuildMall raises a negative count to 0 before it tells observers.
    int getRefreshCount() const { return m_refreshCount; }
    void setRefreshCount(int count) { m_refreshCount = count; }
    // Callers get the held list itself, and parseGuildMall refills it through this pointer, so a
    // reader should not keep it as a snapshot.
    engine::Array* getGoodIdArr() const { return m_goodIdArr; }
    void setGoodIdArr(engine::Array* ids) { m_goodIdArr = ArrayOf<engine::String>(ids); }
    engine::Array* getExchangedIdArr() const { return m_exchangedIdArr; }
    void setExchangedIdArr(engine::Array* ids) { m_exchangedIdArr = ArrayOf<engine::String>(ids); }

private:
    int m_refreshCount = 0;
    ArrayOf<engine::String> m_goodIdArr, m_exchangedIdArr;
};

// One level of a donation tree's skill. Both trees use this record, in separate tables looked up
// by level.
class GuildTreeSkill : public ValueObjcet {
public:
    static GuildTreeSkill* create() { return engine::construct<GuildTreeSkill>(); }
    // The empty default row lets create() work without a table. The column numbers are the table's
    // layout and must change together with it.
    explicit GuildTreeSkill(const TableRow& row = {})
        : level(row.asUInt(0)),
          skillID(row.asUInt(1)),
          skillValue(row.asFloat(2)),
          knighthood(row.asUInt(3)),
          text(row.text(4)) {}

    unsigned level, skillID;
    float skillValue;
    unsigned knighthood;  // the knighthood level it needs
    std::string text;
};

// The price of the overlord donation of that number in a day.
class GuildCoins : public ValueObjcet {
public:
    static GuildCoins* create() { return engine::construct<GuildCoins>(); }
    explicit GuildCoins(const TableRow& row = {})
        : times(row.asUInt(0)), coins(row.asUInt(1)), contribution(row.asUInt(2)) {}

    // GuildModel::setOverlordTimes looks up the donations made plus one here to find the next
    // price.
    unsigned times, coins, contribution;
};

// The quiz question that GuildModel picks by the ID in the player's own guild data; an ID of 0
// there means no question.
class GuildQuestion : public ValueObjcet {
public:
    static GuildQuestion* create() { return engine::construct<GuildQuestion>(); }
    explicit GuildQuestion(const TableRow& row = {})
        : questionID(row.asUInt(0)),
          rightAnswer(row.asInt(1)),
          questionStr(row.text(2)),
          answer1Str(row.text(3)),
          answer2Str(row.text(4)) {}

    unsigned questionID;
    int rightAnswer;
    std::string questionStr, answer1Str, answer2Str;
};

class GuildMallGoods : public ValueObjcet {
public:
    // There is no default row here, so an instance can only be made from a table row.
    explicit GuildMallGoods(const TableRow& row)
        : goodsId(row.asUInt(0)),
          price(row.asUInt(1)),
          awardType(row.asInt(2)),
          awardId(row.asUInt(3)),
          awardCount(row.asUInt(4)) {}

    unsigned goodsId, price;  // in contribution
    int awardType;            // 1 item, 4 soul
    unsigned awardId, awardCount;
};

}  // namespace guild
