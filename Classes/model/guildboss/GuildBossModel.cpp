/*
 * Keeps the guild boss state, the player's part in it, four lists and the reward tables. A sync
 * method either posts its event at once from stored data or sends a request; the reply handler
 * then stores the data, marks it loaded and posts the same event, so observers need only one path.
 * reset drops the loaded marks, which makes the next sync ask again. While refreshing is switched
 * on, a one-shot timer and the refresh reply keep each other going.
 */
#include "model/guildboss/GuildBossModel.h"

#include <algorithm>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/guildboss/GuildBossEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

using namespace guildboss;

namespace guildboss {

void GuildExplore::parse(JsonView json) {
    json.read("id", m_id);
    json.read("guildId", m_guildId);
    json.read("curExplore", m_curExplore);
    json.read("exploit", m_exploit);
    m_hpPct = static_cast<float>(json["hpPct"].asDouble());
    json.read("week", m_week);
}

void GuildExploreUser::parse(JsonView json) {
    json.read("id", m_id);
    json.read("userId", m_userId);
    json.read("guildId", m_guildId);
    json.read("week", m_week);
    json.read("availTimes", m_availTimes);
    json.read("paidTimes", m_paidTimes);
    json.read("wounded", m_wounded);
    json.read("addBuffTs", m_addBuffTs);
    json.read("exploit", m_exploit);
    json.read("exploit_today", m_exploitToday);
    json.read("exploitMakeUp", m_exploitMakeUp);
    json.read("globalReward", m_globalReward);
    // The kit records come from the config table and are reused, so the counts are zeroed first; a
    // kit that the reply no longer lists would otherwise keep its old count.
    for (GuildKit* kit : m_kits) kit->setNum(0);
    for (const auto& [name, count] : json["kit"].members()) {
        const unsigned id = static_cast<unsigned>(engine::toInt64(name));
        // Ids without a kit record are skipped, and names that convert to the same id add up.
        if (GuildKit* kit = m_kits.find([id](GuildKit* k) { return k->getId() == id; }))
            kit->setNum(kit->getNum() + count.asUInt());
    }
    // Cleared before the check, so a reply without the key means nothing is claimed, not that the
    // list is unchanged.
    m_exploreReward.clear();
    if (json.has("exploreReward")) m_exploreReward = json["exploreReward"].asUInts();
}

unsigned GuildExploreUser::getKitsCount() const {
    return m_kits.filter([](GuildKit* k) { return k->getNum(); }).size();
}

// The index runs over the kits the player holds, not over the table: with counts 0, 3 and 1,
// getKitsCount gives 2 and index 0 is the kit with 3. Keep the index below that count.
GuildKit* GuildExploreUser::getHaveKitByIndex(unsigned index) const {
    return m_kits.filter([](GuildKit* k) { return k->getNum(); }).at(index);
}

void GuildExploreBuffAdd::parse(JsonView json) {
    // Keys count from 1 and slots from 0, so key "3" goes to m_levels[2].
    for (unsigned kind = 1; kind <= 5; ++kind) json.read(std::to_string(kind), m_levels[kind - 1]);
}

void GuildExploreGuildInfo::parse(JsonView json) {
    json.read("gName", m_name);
    // Raised to at least 0 before the cast, because converting a negative double to an unsigned
    // type is undefined behaviour. Going through double keeps whole numbers exact up to 2^53.
    m_totalFight = static_cast<std::uint64_t>(std::max(json["totalFight"].asDouble(), 0.0));
    json.read("exploit", m_exploit);
}

void GuildMember::parse(JsonView json) {
    json.read("userId", m_userId);
    json.read("uname", m_name);
    json.read("exploit", m_exploit);
}

void GuildMemberRescueTimes::parse(JsonView json) {
    json.read("userId", m_userId);
    json.read("uname", m_name);
    json.read("rescueTimes", m_rescueTimes);
}

void GuildWoundedUser::parse(JsonView json) {
    json.read("userId", m_userId);
    json.read("uname", m_name);
    json.read("userLv", m_userLv);
    json.read("fight", m_fight);
    json.read("rescueName", m_rescueName);
}

void GuildBossReward::addAward(int type, int id, int count) {
    // An award for which create returns null is left out, so the list can be shorter than the
    // number of table rows.
    if (drop::Drop* award = drop::Drop::create(type, id, count)) m_itemList.add(award);
}

}  // namespace guildboss

namespace {

// A reward id may span several rows; its first row makes it, each row adds one award.
template <class Reward>
DictionaryOf<Reward> readRewards(const char* table, unsigned typeColumn) {
    DictionaryOf<Reward> rewards;
    for (const TableRow& row : readTable(table)) {
        Reward* reward = rewards.at(row.asUInt(0));
        if (!reward) {
            // Only the first row of an id reaches the constructor; later rows add nothing but the
            // three award columns starting at typeColumn.
            reward = engine::construct<Reward>(row);
            rewards.set(row.asUInt(0), reward);
        }
        reward->addAward(row.asInt(typeColumn), row.asInt(typeColumn + 1), row.asInt(typeColumn + 2));
    }
    return rewards;
}

template <class Record>
ArrayOf<engine::Object> parseRows(JsonView list) {
    // Rows are held as the common base type so that one List struct serves all four lists; a
    // reader names the real type again, as parseExploreRescue does.
    ArrayOf<engine::Object> rows;
    for (JsonView json : list.elements()) {
        auto* record = Record::create();
        record->parse(json);
        rows.add(record);
    }
    return rows;
}

}  // namespace

bool GuildBossModel::init() {
    // The kits must be in place before the first user reply, because GuildExploreUser::parse only
    // changes counts on kits it already has.
    m_user->setKits(readRecords<GuildKit>("data/guildboss_kits"));
    m_globalRewards = readRewards<GuildBossRewardGlobal>("data/guildboss_globalreward", 1);
    m_weathers = readRecords<GuildBossWeather>("data/guildboss_effect");
    m_exploreRewards = readRewards<GuildBossRewardExplore>("data/guildboss_explorereward", 1);
    m_personRewards = readRewards<GuildBossRewardPerson>("data/guildboss_personreward", 2);
    m_guildRewards = readRewards<GuildBossRewardGuild>("data/guildboss_guildreward", 2);
    m_maps = readRecordsById<GuildBossMapInfo>("data/guildboss_map");
    return Model::init();
}

// A refresh still pending would otherwise call into a destroyed model.
GuildBossModel::~GuildBossModel() { serverTimers()->unscheduleAllForTarget(this); }

void GuildBossModel::reset() {
    Model::reset();
    // Only the marks are cleared; the old rows stay readable until the next reply replaces them.
    for (List* list : {&m_guildRankList, &m_woundedList, &m_memberRankList, &m_rescueRankList}) list->loaded = false;
}

void GuildBossModel::syncGuildBoss() {
    if (isSynced()) return postNotification(kGuildexploreGet);
    httpClient()->guildExploreGet();
}

// The event must be the one that the matching reply handler posts, or observers would miss one of
// the two paths. The loaded mark is set by the reply, so a second call before it arrives makes a
// second request.
void GuildBossModel::sync(List& list, const char* event, void (HttpClient::*request)(ReplyCallback, bool)) {
    if (list.loaded) return postNotification(event);
    (httpClient()->*request)({}, true);
}

void GuildBossModel::syncWoundedList() {
    sync(m_woundedList, "guildexplore get woundedlist", &HttpClient::guildExploreGetWoundedList);
}

void GuildBossModel::syncGuildRank() {
    sync(m_guildRankList, "guildexplore get guildrank", &HttpClient::guildExploreGuildRank);
}

void GuildBossModel::syncMemberRank() {
    sync(m_memberRankList, "guildexplore get memberrank", &HttpClient::guildExploreMemberRank);
}

void GuildBossModel::syncRescueTimeRank() {
    sync(m_rescueRankList, "guildexplore get rescuetimerank", &HttpClient::guildExploreRescueTimeRank);
}

void GuildBossModel::setRefreshGuildBoss(bool on) {
    m_refreshOn = on;
    // Dropping the pending timer first means repeated calls leave at most one, and switching off
    // stops it.
    serverTimers()->unschedule(this, &GuildBossModel::refreshGuildBoss);
    if (!on) return;
    const unsigned elapsed = serverTime() - m_lastRefresh;
    // With an interval of 30 seconds, 45 elapsed refreshes at once, while 12 elapsed waits the
    // remaining 18.
    if (elapsed >= configUInt("GUILDBOSS_REFRESH_INTERVAL")) return refreshGuildBoss();
    serverTimers()->scheduleOnce({this, &GuildBossModel::refreshGuildBoss},
                                 configFloat("GUILDBOSS_REFRESH_INTERVAL") - static_cast<float>(elapsed));
}

// Schedules nothing itself: parseRefreshDate sets the next timer, so the interval counts from the
// reply and not from the request.
void GuildBossModel::refreshGuildBoss(float) { httpClient()->guildExploreRefreshDate(); }

// Null when no kit has this id.
GuildKit* GuildBossModel::getGuildKitById(unsigned id) const {
    return ArrayOf<GuildKit>(m_user->getKits()).find([id](GuildKit* kit) { return kit->getId() == id; });
}

bool GuildBossModel::getIsHaveCheckReward() const {
    const unsigned current = m_explore->getCurExplore();
    // With current stage 3, unclaimed rewards 1 and 2 count but 3 does not, as that stage is still
    // under way. A current stage of 0 sets no limit, so any unclaimed reward counts.
    return m_exploreRewards.find([current](GuildBossRewardExplore* reward) {
        return !reward->getIsReceived() && (current == 0 || reward->getId() < current);
    });
}

// The claimed marks follow the player's record, so that a new week or guild clears them.
void GuildBossModel::markClaimedStages() {
    const auto& claimed = m_user->getExploreReward();
    for (GuildBossRewardExplore* reward : m_exploreRewards)
        reward->setIsReceived(std::ranges::find(claimed, reward->getId()) != claimed.end());
}

void GuildBossModel::parseUser(JsonView json) {
    // The marks are worked out from the claimed list that parse has just replaced, so this order
    // must stay.
    m_user->parse(json);
    markClaimedStages();
}

void GuildBossModel::parseSyncGuildBoss(JsonView, JsonView data) {
    m_explore->parse(data["guildExplore"]);
    parseUser(data["guildExploreUser"]);
    // A reply without weather keeps the previous weather and its effect.
    if (data.has("weather")) {
        m_weather = data["weather"].asUInt();
        const unsigned weather = m_weather;
        if (auto* row = m_weathers.find([weather](GuildBossWeather* w) { return w->getId() == weather; }))
            m_weatherEffect = row->getEffect();
    }
    m_buffs->parse(data["guildExploreBuffAdd"]);
    // Set before posting, so an observer that checks the mark finds it already true.
    setSynced();
    postNotification(kGuildexploreGet);
}

void GuildBossModel::parseRefreshDate(JsonView, JsonView data) {
    m_lastRefresh = serverTime();
    // The reply may belong to a request made while a timer was pending; removing that timer keeps
    // a single chain.
    serverTimers()->unschedule(this, &GuildBossModel::refreshGuildBoss);
    // If refreshing was switched off while the request was out, the data is still stored but the
    // chain ends here.
    if (m_refreshOn)
        serverTimers()->scheduleOnce({this, &GuildBossModel::refreshGuildBoss},
                                     configFloat("GUILDBOSS_REFRESH_INTERVAL"));
    m_explore->parse(data["guildExplore"]);
    data.read("totalExploit", m_guildGlobalExploit);
    if (data.has("addBuffTs")) m_user->setAddBuffTs(data["addBuffTs"].asUInt());
    postNotification(kGuildexploreUpdate);
}

void GuildBossModel::parseGuildBossFight(JsonView, JsonView data) {
    m_explore->parse(data["guildExplore"]);
    if (data.has("guildExploreUser")) {
        // Taken before parseUser overwrites the total: 1200 before and 1350 after make a gain of
        // 150.
        const unsigned before = m_user->getExploit();
        parseUser(data["guildExploreUser"]);
        m_exploitAdd = m_user->getExploit() - before;
    }
    postNotification(kGuildexploreUpdate);
}

void GuildBossModel::parseWoundedList(JsonView, JsonView data) {
    // An empty list counts as loaded too, so the next sync does not ask again.
    m_woundedList = {parseRows<GuildWoundedUser>(data["woundedList"]), true};
    postNotification(kGuildexploreGetWoundedlist);
}

void GuildBossModel::parseGuildRank(JsonView, JsonView data) {
    m_guildRankList = {parseRows<GuildExploreGuildInfo>(data["guildExploreList"]), true};
    postNotification(kGuildexploreGetGuildrank);
}

void GuildBossModel::parseMemberRank(JsonView, JsonView data) {
    m_memberRankList = {parseRows<GuildMember>(data["exploitRankList"]), true};
    postNotification(kGuildexploreGetMemberrank);
}

void GuildBossModel::parseRescueTimeRank(JsonView, JsonView data) {
    m_rescueRankList = {parseRows<GuildMemberRescueTimes>(data["resureRankList"]), true};
    postNotification(kGuildexploreGetRescuetimerank);
}

void GuildBossModel::parseExploreRescue(JsonView args, JsonView data) {
    const unsigned wounded = args["woundedId"].asUInt();
    for (auto* mate : ArrayOf<GuildWoundedUser>(m_woundedList.rows.get())) {
        // Changed in place, so the list stays loaded and shows the rescuer without another
        // request.
        if (mate->getUserId() == wounded) mate->setRescueName(player()->getUserName());
    }
    const unsigned kitId = data["newKit"].asUInt();
    // The count goes up before the events are posted, so observers read the new number. An id
    // without a kit record adds nothing, yet the kit event still carries it.
    if (GuildKit* kit = getGuildKitById(kitId)) kit->setNum(kit->getNum() + 1);
    postNotification(kGuildexploreGetWoundedlist);
    postNotification(kGuildexploreGetKit, engine::Integer::create(static_cast<int>(kitId)));
}

void GuildBossModel::parseGetTotalExploit(JsonView, JsonView data) {
    m_guildGlobalExploit = data["totalExploit"].asUInt();
    postNotification(kGuildexploreGetTotalexploit);
}

void GuildBossModel::parseGetTotalExploitReward(JsonView, JsonView data) {
    m_user->setGlobalReward(data["globalReward"].asUInt());
    postNotification(kGuildexploreGetTotalrewardstate);
}

void GuildBossModel::parseGetExploreReward(JsonView, JsonView data) {
    // A reply without the list empties it, and the next call then clears every claimed mark.
    m_user->setExploreReward(data.has("exploreReward") ? data["exploreReward"].asUInts() : std::vector<unsigned>{});
    markClaimedStages();
    postNotification(kGuildexploreGetExplorerewardstate);
}
