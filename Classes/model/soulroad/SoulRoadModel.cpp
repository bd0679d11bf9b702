/*
 * Holds the state of the soul road: requests go out through the HTTP client, and the on...
 * handlers store the replies and post events for the views. getSoulRoadData() and rank() first
 * decide whether the data at hand will do. The reward tables are loaded once in init(), and later
 * replies set flags on those same records, so a flag lasts until another reply changes it.
 */
#include "model/soulroad/SoulRoadModel.h"

#include "model/DataManager.h"
#include "model/soulroad/SoulRoadEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/Counts.h"
#include "utils/TimeUtil.h"

using namespace soulRoad;

namespace {

// Seconds added to the opening time that the server sends.
constexpr unsigned kOpeningDelay = 5;
constexpr unsigned kSoonOpenSeconds = 10833;

// The rows of a tier are grouped by id, and the first one's needed number stands for the whole
// tier. A tier from init() has at least one row.
SoulRoadWinReward* firstRow(engine::Array* tier) {
    return tier ? static_cast<SoulRoadWinReward*>(tier->objectAtIndex(0)) : nullptr;
}

}  // namespace

bool SoulRoadModel::init() {
    m_targets.clear();
    m_store.clear();
    m_ranks.clear();
    m_pointRewards = readRecordsById<SoulRoadPointReward>("data/soulroad_pReward");
    m_levels = readRecordsById<SoulRoadExp>("data/soulroad_exp");
    m_achievements = readRecords<SoulRoadReward>("data/soulroad_reward");
    m_winRewards.clear();
    for (SoulRoadWinReward* row : readRecords<SoulRoadWinReward>("data/soulroad_winreward")) {
        // Groups the rows by id. The tier enters the dictionary before its row is added, so `tier`
        // and the dictionary must refer to the same array; a copy would leave the stored tiers
        // empty.
        ArrayOf<SoulRoadWinReward> tier(m_winRewards.at(row->getID()));
        if (!m_winRewards.contains(row->getID())) m_winRewards.set(row->getID(), tier);
        tier.add(row);
    }
    return Model::init();
}

void SoulRoadModel::getSoulRoadData() {
    const unsigned now = serverTime();
    if (m_openTs != 0 && now >= m_openTs) {
        // Cleared so that passing the opening time triggers one request, not one for each later
        // call.
        m_openTs = 0;
        return httpClient()->getSoulRoad();
    }
    // Example: with m_mrt at 1000 and the time at 1200, the first call asks and notes 1000;
    // further calls return here until a reply brings another m_mrt. Before the first sync every
    // call asks.
    if (isSynced() && (m_mrt > now || m_mrt == m_askedMrt)) return;
    // Once for each store refresh time that has passed, so that a reply that keeps it brings no storm of requests.
    if (isSynced()) m_askedMrt = m_mrt;
    httpClient()->getSoulRoad();
}

void SoulRoadModel::refreshTarget() { httpClient()->SoulRoadTargets(); }

void SoulRoadModel::attack(unsigned tid, unsigned uid, unsigned site, unsigned server) {
    httpClient()->SoulRoadAttack(tid, uid, site, server);
}

void SoulRoadModel::findWin() { httpClient()->SoulRoadAddWin(); }

void SoulRoadModel::soulRoadWinReward(unsigned num) { httpClient()->SoulRoadWinReward(num); }

void SoulRoadModel::rank() {
    // A list of the same hour of another day is stale too.
    const unsigned now = serverTime();
    // A list fetched at 14:50 still serves at 14:59 but not at 15:00. A time of 0 means that no
    // list has come yet.
    const bool fresh = m_rankTime != 0 && TimeUtil::isSameDay(m_rankTime, now) &&
                       TimeUtil::getHour(m_rankTime) == TimeUtil::getHour(now);
    if (fresh) {
        // The same event that onRank() posts, so a view handles a kept list and a new one alike.
        postNotification(kSoulRoadRankDataFinish);
    } else {
        httpClient()->SoulRoadRank();
    }
}

unsigned SoulRoadModel::getNeedExp() const {
    // The goal is the row of the next level; at the top level there is none, and the answer is 0.
    SoulRoadExp* next = m_levels.at(m_lv + 1);
    return next ? remaining(next->getEXP(), m_exp) : 0;  // the level may lag the experience
}

unsigned SoulRoadModel::getMyRank() const {
    const unsigned me = player()->getUserId();
    // The place follows from the order of the list as received; 0 means that the player is not on
    // it.
    for (unsigned index = 0; index < m_ranks.size(); ++index)
        if (m_ranks.at(index)->uid == me) return index + 1;
    return 0;
}

bool SoulRoadModel::isNotOpenByFourWeek() const { return !m_open && m_openTs - serverTime() > kSoonOpenSeconds; }

SoulRoadWinReward* SoulRoadModel::findNextReward() const {
    for (engine::Array* tier : m_winRewards) {
        SoulRoadWinReward* row = firstRow(tier);
        // The tier must exceed both counts. With m_tws at 12, m_wr at 10 and tiers of 10, 15 and
        // 20 in that order, the answer is the first row of 15.
        if (row && row->getNeedNum() > m_tws && row->getNeedNum() > m_wr) return row;
    }
    return nullptr;
}

// Prefers the first tier above m_wr and falls back on the one equal to it, so the last tier stays
// on show once reached. With tiers of 5, 10 and 15, an m_wr of 10 gives 15, and 15 gives 15 again.
// Unlike findNextReward(), it ignores m_tws.
engine::Array* SoulRoadModel::findWinRewardByWinTime() const {
    for (engine::Array* tier : m_winRewards)
        if (SoulRoadWinReward* row = firstRow(tier); row && row->getNeedNum() > m_wr) return tier;
    for (engine::Array* tier : m_winRewards)
        if (SoulRoadWinReward* row = firstRow(tier); row && row->getNeedNum() == m_wr) return tier;
    return nullptr;
}

void SoulRoadModel::onGetSoulRoadData(const Json::Value& value) {
    // From here on getSoulRoadData() holds back requests until the next refresh time.
    setSynced();
    JsonView data(value);
    JsonView road = data["soul_road"];
    road.read("lv", m_lv);
    road.read("exp", m_exp);
    road.read("s", m_score);
    road.read("ts", m_ts);
    road.read("ws", m_ws);
    road.read("tws", m_tws);
    road.read("cws", m_cws);
    road.read("wr", m_wr);
    road.read("rft", m_rft);
    road.read("mrt", m_mrt);
    road.read("atm", m_atm);
    data.read("srOpen", m_open);
    // The road opens a little after the server's time, and only a time that was sent moves.
    if (data.has("srOpenTs")) m_openTs = data["srOpenTs"].asUInt() + kOpeningDelay;
    data.read("bl", m_bl);
    parseAchieveReward(road["ar"].value());
    parseRewardItems(road["items"].value(), road["itemstatus"].value());
    parseTargets(road["targets"].value());
    // Keeps m_bl from lying below the level just read; it must follow both reads and precede the
    // event.
    if (m_lv > m_bl) m_bl = m_lv;
    postNotification(kSoulRoadDataRefresh);
}

void SoulRoadModel::parseAchieveReward(const Json::Value& ar) {
    // The records outlive each reply, so old flags are cleared first; `ar` is taken as the full
    // list of rewarded ids.
    for (SoulRoadReward* achievement : m_achievements) achievement->setIsRewarded(false);
    for (unsigned id : JsonView(ar).asUInts())
        for (SoulRoadReward* achievement : m_achievements)
            if (achievement->getId() == id) achievement->setIsRewarded(true);
}

void SoulRoadModel::parseRewardItems(const Json::Value& itemsValue, const Json::Value& statusValue) {
    JsonView items(itemsValue), status(statusValue);
    // An empty list keeps the present store instead of emptying it.
    if (!items.empty()) m_store.clear();
    for (unsigned index = 0; index < items.size(); ++index) {
        SoulRoadPointReward* item = m_pointRewards.at(items.at(index).asInt());
        // Items and states are matched by position. Skipping an unknown id leaves the index in
        // step, so the items after it still get their own state.
        if (!item) continue;
        // Sets the flag on the table's own record, so two places with the same id share it and the
        // later state wins.
        item->setIsRewarded(status.at(index).asBool());
        m_store.add(item);
    }
}

void SoulRoadModel::parseTargets(const Json::Value& list) {
    m_targets.clear();
    for (JsonView element : JsonView(list).elements()) {
        SoulRoadTarget* target = SoulRoadTarget::create();
        target->parseData(element.value());
        m_targets.add(target);
    }
    postNotification(kSoulRoadTaegerDataRefresh);
}

void SoulRoadModel::onAttack(const Json::Value& value) {
    JsonView data(value);
    const int exp = data["sr_exp"].asInt(), score = data["sr_score"].asInt();
    // The gains are added before onGetSoulRoadData(), so a total in the reply overwrites the sum;
    // in the other order the gain would count twice. A negative gain works too, as unsigned
    // addition wraps: adding -30 takes 30 off.
    m_exp += static_cast<unsigned>(exp);
    m_score += static_cast<unsigned>(score);
    m_isWin = data["win"].asBool();
    // Kept apart from the totals, so the gain of this one attack can still be read.
    m_addExp = exp;
    m_addScore = score;
    onGetSoulRoadData(value);
    // onGetSoulRoadData() has posted this already, so observers must bear hearing it twice for one
    // attack.
    postNotification(kSoulRoadDataRefresh);
    postNotification(kSoulRoadMallDataFinish);
}

void SoulRoadModel::onRefreshTarget(const Json::Value& value) {
    JsonView road(value);
    // This reply says "rt" where the full data says "rft"; both end in m_rft.
    road.read("rt", m_rft);
    parseTargets(road["targets"].value());
    postNotification(kSoulRoadDataRefresh);
}

void SoulRoadModel::onFindWin(const Json::Value& value) {
    JsonView(value).read("cws", m_cws);
    postNotification(kSoulRoadDataRefresh);
}

void SoulRoadModel::onSoulRoadWinReward(const Json::Value& value) {
    JsonView(value).read("wr", m_wr);
    postNotification(kSoulRoadDataRefresh);
}

void SoulRoadModel::onExchange(const Json::Value& value) {
    // The reply brings the new score itself, so the price is not subtracted here.
    JsonView(value).read("s", m_score);
    postNotification(kSoulRoadDataRefresh);
}

void SoulRoadModel::onMallRefesh(const Json::Value& value) {
    JsonView road(value);
    // The lists stand at the top of this reply, not under "soul_road" as in the full data.
    parseRewardItems(road["items"].value(), road["itemstatus"].value());
    postNotification(kSoulRoadMallDataRefresh);
}

void SoulRoadModel::onRank(const Json::Value& list) {
    // The time of arrival is what rank() later compares to decide whether the list is still fresh.
    m_rankTime = serverTime();
    m_ranks.clear();
    for (JsonView element : JsonView(list).elements()) {
        auto* row = engine::construct<SoulRoadRankInfo>();
        row->parse(element.value());
        m_ranks.add(row);
    }
    postNotification(kSoulRoadRankDataFinish);
}
