/*
 * Builds the state behind the guild's side features from data tables and server JSON: marquee
 * notices, the activity log, the two donation trees, the donation price and the shop.
 * loadActivityTables has to run first, because notices, tree progress and prices are looked up in
 * its tables. The list, log, tree and shop parsers update objects the model holds and then post an
 * event, so observers read the result back from the model. A notice list that is not held yet is
 * requested from the server, and the caller gets nullptr until the answer is parsed.
 */
#include "model/guild/GuildActivities.h"

#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "utils/Format.h"
#include "utils/TimeUtil.h"

using namespace guild;

namespace {

// A new log kind needs a case here as well as a class. The default returns nullptr, which
// GuildLog::parse takes as an entry without parameters.
GuildLogBase* makeLogParams(unsigned type) {
    switch (type) {
    case 1: return engine::construct<GuildLogJoin>();
    case 2: return engine::construct<GuildLogOut>();
    case 3: return engine::construct<GuildLogKick>();
    case 4: return engine::construct<GuildLogUp>();
    case 5: return engine::construct<GuildLogChangeName>();
    case 6: return engine::construct<GuildLogDragon>();
    case 7: return engine::construct<GuildLogUpKing>();
    case 8: return engine::construct<GuildLogUpKnight>();
    default: return nullptr;
    }
}

}  // namespace

namespace guild {

void GuildNotice::parse(JsonView json) {
    // The number is cast as it comes; parseOneNotice later drops a type that has no marquee
    // format.
    m_type = static_cast<GuildNoticeType>(json["type"].asUInt());
    json.read("name", m_userName);
    json["args"].read("value", m_contribution);
    json["args"].read("num", m_itemNumber);
}

void GuildLog::parse(JsonView json) {
    json.read("id", m_id);
    json.read("ts", m_ts);
    json.read("type", m_type);
    // The type must be read before this, since it picks the class that knows the keys inside
    // "params".
    m_params = makeLogParams(m_type);
    if (m_params) m_params->parse(json["params"]);
}

}  // namespace guild

void GuildModel::loadActivityTables() {
    m_chivalryLevels = readRecordsById<GuildLevel>("data/tree_chivalry_level");
    m_overlordLevels = readRecordsById<GuildLevel>("data/tree_overlord_level");
    m_coins = readRecordsById<GuildCoins>("data/guild_coins");
    m_chivalrySkills = readRecordsById<GuildTreeSkill>("data/tree_chivalry_skill");
    m_overlordSkills = readRecordsById<GuildTreeSkill>("data/tree_overlord_skill");
    m_questions = readRecordsById<GuildQuestion>("data/guild_question");
    // Column 0 is the notice type and column 1 its text; a later row for the same type replaces
    // the earlier one.
    for (const TableRow& row : readTable("data/guild_marquee")) m_marqueeFormats[row.asUInt(0)] = row.text(1);
    m_mallGoods = readRecordsById<GuildMallGoods>("data/guild_mall");
}

// Nullptr means either no guild or a list not held yet. Only the second case sends a request, and
// kGuildGetNotice tells when to call again. A list that is held but empty is returned as it is,
// without a new request.
engine::Array* GuildModel::getGuildNoticeByType(unsigned type) {
    if (!m_guildInfo->getGuildID()) return nullptr;
    if (m_notices) {
        if (auto* list = static_cast<engine::Array*>(m_notices->objectForKey(type))) return list;
    }
    httpClient()->guildGetNotice(type);
    return nullptr;
}

// Replaces the list of this type and leaves the others alone. Rejected records are skipped, and
// the list is stored even when none remain, which stops getGuildNoticeByType from asking again.
void GuildModel::parseGuildNotice(JsonView list, unsigned type) {
    if (!m_notices) m_notices = engine::Dictionary::create();
    ArrayOf<GuildNotice> notices;
    for (JsonView json : list.elements()) {
        if (GuildNotice* notice = parseOneNotice(json)) notices.add(notice);
    }
    m_notices->setObject(notices, type);
    postNotification(kGuildGetNotice);
}

// Returns nullptr for a record that is no object or whose type has no marquee text; both callers
// test for it.
GuildNotice* GuildModel::parseOneNotice(JsonView json) const {
    if (!json.isObject()) return nullptr;
    auto* notice = GuildNotice::create();
    notice->parse(json);
    if (notice->getType() == GuildNoticeTypeOverlord) {
        // Integer division drops the remainder: with a divisor of 1000, an item number of 2500
        // becomes 2. The test also keeps a zero setting from causing a division by zero.
        if (unsigned divisor = configUInt("GUILD_OVERLORD_COINS_DIVISOR")) {
            notice->setItemNumber(notice->getItemNumber() / divisor);
        } else {
            logWarning("GUILD_OVERLORD_COINS_DIVISOR is 0; the donation is shown undivided");
        }
    }
    auto format = m_marqueeFormats.find(notice->getType());
    if (format == m_marqueeFormats.end()) return nullptr;
    // The name is a player's: it must not open markup of its own.
    const std::string name = engine::escapeMarkup(notice->getUserName());
    // These two formats take name and contribution; the others take name, item number and
    // contribution. The placeholders in the marquee table must follow the same order.
    if (notice->getType() == GuildNoticeTypeAnswer || notice->getType() == GuildNoticeTypeSign) {
        notice->setMarquee(formatText(format->second, name, notice->getContribution()));
    } else {
        notice->setMarquee(formatText(format->second, name, notice->getItemNumber(), notice->getContribution()));
    }
    return notice;
}

void GuildModel::addGuildNotice(GuildNotice* notice, unsigned type) {
    // When the list is not held, this call has already requested it, so the notice is not inserted
    // here.
    engine::Array* held = getGuildNoticeByType(type);
    if (!held) return;
    ArrayOf<GuildNotice> list(held);
    // Trimming leaves room for one more: a general list of 3 drops its last entry, and the insert
    // brings it back to 3. A list of a single type ends with at most 2.
    const unsigned limit = type == GuildNoticeTypeNone ? 3 : 2;
    while (list.size() >= limit) list.removeAt(list.size() - 1);
    list.insert(notice, 0);
}

void GuildModel::addGuildNotice(JsonView json) {
    // The reference keeps the notice alive through both inserts, even if the first finds no list
    // to hold it.
    RefPtr<GuildNotice> notice = parseOneNotice(json);
    if (!notice) return;
    addGuildNotice(notice, notice->getType());
    addGuildNotice(notice, GuildNoticeTypeNone);
    postNotification(kGuildGetNotice);
}

// Rebuilds m_guildLog as a list of days, each a list of entries, newest first in both. Entries
// from Tuesday 10:00, Monday 23:00 and Tuesday 08:00 become a Tuesday list of two and a Monday
// list of one.
void GuildModel::parseGuildLog(JsonView list) {
    ArrayOf<GuildLog> entries;
    for (JsonView json : list.elements()) {
        auto* entry = GuildLog::create();
        entry->parse(json);
        entries.add(entry);
    }
    // The grouping below compares an entry only with the one before it, so entries of one day must
    // be adjacent.
    entries.sort([](GuildLog* a, GuildLog* b) { return a->getTs() > b->getTs(); });
    m_guildLog->removeAllObjects();
    ArrayOf<GuildLog> day;
    // Days as the log's dates show them: in the game's zone.
    unsigned previous = 0;
    for (GuildLog* entry : entries) {
        const unsigned date = TimeUtil::getStartTimeOfToday(entry->getTs());
        // The empty test opens the first day whatever its date; previous means nothing until one
        // entry has been handled.
        if (day.empty() || date != previous) {
            // A fresh list is needed because the previous one already belongs to m_guildLog. It is
            // added before it is filled, so the code relies on ArrayOf sharing its array.
            day = ArrayOf<GuildLog>();
            m_guildLog->addObject(day);
        }
        previous = date;
        day.add(entry);
    }
    postNotification(kGuildGetLog);
}

void GuildModel::parseTree(JsonView guild) {
    if (!m_treeOverlord) {
        m_treeOverlord = GuildTree::create();
        m_treeOverlord->setKind(1);
        m_treeChivalry = GuildTree::create();
        m_treeChivalry->setKind(2);
    }
    // A missing level keeps the value from the previous parse.
    if (guild.has("king_lv")) m_treeOverlord->setLevel(guild["king_lv"].asUInt());
    m_treeOverlord->setItemCount(guild["king_con_value"].asUInt64());
    if (guild.has("knight_lv")) m_treeChivalry->setLevel(guild["knight_lv"].asUInt());
    if (guild.has("knight_con_value")) m_treeChivalry->setItemCount(guild["knight_con_value"].asUInt());
    const std::pair<GuildTree*, const DictionaryOf<GuildLevel>*> trees[] = {{m_treeOverlord, &m_overlordLevels},
                                                                            {m_treeChivalry, &m_chivalryLevels}};
    for (auto [tree, levels] : trees) {
        if (GuildLevel* row = levels->at(tree->getLevel())) {
            // What is left until the next level: with totalExp 250, nextExp 100 and 300 donated,
            // 50 remain. Without a row for the level the old remainder stays, and only a nonzero
            // level is logged.
            tree->setItemCountRest(static_cast<std::uint64_t>(row->nextExp + row->totalExp) - tree->getItemCount());
        } else if (tree->getLevel()) {
            logWarning("tree {} has no level {}", tree->getKind(), tree->getLevel());
        }
    }
    postNotification(kGuildTree);
}

GuildTreeSkill* GuildModel::getTreeSkillByLevelAndType(unsigned level, unsigned type) const {
    // Type 1 is the overlord tree, as in GuildTree's kind; any other value selects chivalry.
    return type == 1 ? m_overlordSkills.at(level) : m_chivalrySkills.at(level);
}

void GuildModel::setOverlordTimes(unsigned times) {
    m_selfInfo->setOverlord(times);
    // Rows are keyed by the number of the donation, so after 2 donations the price comes from row
    // 3. Past the last row the price becomes 0.
    GuildCoins* next = m_coins.at(times + 1);
    m_selfInfo->setCoinsNeeded(next ? next->coins : 0);
}

void GuildModel::parseGuildMall(JsonView mall, std::int64_t remainContribution) {
    if (!m_guildMall) m_guildMall = GuildMall::create();
    // A negative value means that no contribution was sent, as when GuildModel::parse passes -1.
    if (remainContribution >= 0) m_selfInfo->setRemainContribution(static_cast<unsigned>(remainContribution));
    if (!mall.isNull()) {
        if (mall.has("refresh_count")) m_guildMall->setRefreshCount(mall["refresh_count"].asInt());
        ArrayOf<engine::String> goods = m_guildMall->getGoodIdArr(), exchanged = m_guildMall->getExchangedIdArr();
        // Both lists are emptied and refilled through the pointers the mall hands out; nothing is
        // set back afterwards.
        goods.clear();
        exchanged.clear();
        for (unsigned id : mall["items"].asUInts()) goods.add(engine::String::create(std::to_string(id)));
        for (unsigned id : mall["exchange_members"].asUInts())
            exchanged.add(engine::String::create(std::to_string(id)));
    }
    if (m_guildMall->getRefreshCount() < 0) m_guildMall->setRefreshCount(0);
    postNotification(kGuildMallRefresh);
}
