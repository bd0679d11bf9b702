/*
 * Keeps the state of the cross-server cup between replies and derives from it the rewards that the
 * user can claim. parseInitData takes in the full state; the cheer, bet and reward handlers then
 * change it in place. Some replies are tied to their request through members such as
 * m_cheerInfoFinalNum and m_times, which the request method sets before sending. getRewards leaves
 * out what m_mRewards, m_cRewards and the bets' drawn flags record as claimed, and
 * getRewardSuccess updates these. Methods that use m_crossUser need it to exist; parseInitData
 * creates it.
 */
#include "model/matchserver/MatchServerModel.h"

#include "model/config/ConfigModel.h"
#include "model/matchserver/MatchServerEvents.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"

using namespace marchServer;
using match::VSInfo;

namespace {

// Linear search for the first record with this key; callers must expect null when there is none.
template <class Record>
Record* findByKey(const ArrayOf<Record>& list, unsigned finalNum, unsigned mid) {
    return list.find([=](Record* record) { return record->finalNum == finalNum && record->mid == mid; });
}

// A since of 0 gives an age equal to the whole server time, which is past any ordinary cool-down.
bool isFresh(unsigned since, const char* coolDownKey) {
    return static_cast<float>(serverTime() - since) < configFloat(coolDownKey);
}

bool isHidden(VSInfo* pairing) { return !pairing->player1->isShown || !pairing->player2->isShown; }

}  // namespace

bool MatchServerModel::init() {
    m_serverMatches.clear();
    m_crossMatchTable.clear();
    m_cheerInfos.clear();
    m_cRewards.clear();
    m_mRewards.clear();
    m_configs = readRecords<MatchServerConfig>("data/match_server_data");
    m_stageTimes = readRecords<MatchServerTime>("data/match_server_time");
    readSavedData();
    return Model::init();
}

void MatchServerModel::parseInitData(const Json::Value& value) {
    JsonView data(value);
    // Starts the cool-down that getHttpServerMatches checks.
    m_lastInitTime = serverTime();
    data.read("lastMatchDate", m_lastMatchDate);
    // A new record drops what was counted locally, such as the cheers added by parseCrossCupCheer;
    // the reply's values take their place.
    m_crossUser = CrossUser::create();
    m_crossUser->parse(data["crossUser"]);
    parseServerMatches(data["serverMatches"].value());
    parseCrossMatchTable(data["crossMatchTable"].value());
    m_champion = CrossChampion::create();
    m_champion->parse(data["crossChampion"]);
    // This list and m_mRewards hold rewards already claimed. Clearing them first avoids duplicates
    // when the data is fetched again.
    m_cRewards.clear();
    for (JsonView json : data["crossUser"]["cRewards"].elements()) {
        auto* reward = engine::construct<CReward>();
        json.read("f", reward->finalNum);
        json.read("mid", reward->mid);
        json.read("lv", reward->lv);
        m_cRewards.add(reward);
    }
    m_mRewards.clear();
    for (JsonView json : data["crossUser"]["mRewards"].elements()) {
        auto* reward = engine::construct<MReward>();
        json.read("f", reward->finalNum);
        json.read("mid", reward->mid);
        m_mRewards.add(reward);
    }
    postNotification(kMatchServerDataUpdate);
}

void MatchServerModel::getHttpCheerInfo(unsigned finalNum, unsigned mid) {
    CheerInfo* cached = getChaeerInfoByFandMid(finalNum, mid);
    // A fresh count is announced with the same event that parseCheerInfo posts, so an observer is
    // served without a request.
    if (cached && isFresh(cached->time, "MATCH_CHEERINFO_CD")) {
        postNotification(kMatchServerCheerInfoUpdate);
        return;
    }
    // parseCheerInfo files the numbers under this key, as it reads no pairing from the reply.
    m_cheerInfoFinalNum = finalNum;
    m_cheerInfoMid = mid;
    httpClient()->crossCupCheerInfo(static_cast<std::uint16_t>(finalNum), static_cast<std::uint16_t>(mid));
}

void MatchServerModel::parseCheerInfo(const Json::Value& value) {
    CheerInfo* counts = getChaeerInfoByFandMid(m_cheerInfoFinalNum, m_cheerInfoMid);
    if (!counts) {
        counts = engine::construct<CheerInfo>();
        m_cheerInfos.add(counts);
    }
    counts->finalNum = m_cheerInfoFinalNum;
    counts->mid = m_cheerInfoMid;
    counts->time = serverTime();
    // The first number goes to cheerNum1 and a later one to cheerNum2: [12, 30] gives 12 and 30. A
    // missing number leaves the former count in place.
    const std::vector<unsigned> numbers = JsonView(value)["cheerNum"].asUInts();
    for (unsigned index = 0; index < numbers.size(); ++index)
        (index == 0 ? counts->cheerNum1 : counts->cheerNum2) = numbers[index];
    postNotification(kMatchServerCheerInfoUpdate);
}

// m_times holds the count until the reply: parseCrossCupCheer adds it to the user's total, and
// onCheerReply sets it to 0 on a refusal.
void MatchServerModel::getHttpCrossCupCheer(unsigned finalNum, unsigned mid, unsigned times) {
    m_times = times;
    httpClient()->crossCupCheer(static_cast<std::uint16_t>(finalNum), static_cast<std::uint16_t>(mid),
                                static_cast<std::uint16_t>(times), {this, &MatchServerModel::onCheerReply});
}

// Cheers that the server refused are never counted.
void MatchServerModel::onCheerReply(JsonView, JsonView reply) {
    if (!succeeded(reply)) m_times = 0;
}

void MatchServerModel::parseCrossCupCheer(const Json::Value&) {
    m_crossUser->cheerNum += m_times;
    postNotification(kMatchParsecrosscupcheerOk);
}

void MatchServerModel::getHttpCrossCupBet(unsigned finalNum, unsigned mid, unsigned winner) {
    httpClient()->crossCupBet(static_cast<std::uint16_t>(finalNum), static_cast<std::uint16_t>(mid),
                              static_cast<std::uint16_t>(winner));
}

// The list replaces all bets held, so it must be complete and not just the newest bet.
void MatchServerModel::addBetInfo(const Json::Value& bets) {
    m_crossUser->bets.clear();
    for (JsonView json : JsonView(bets).elements()) m_crossUser->bets.add(Bet::create(json));
    postNotification(kMatchserverUpdateBetlist);
}

void MatchServerModel::WatchBattle(unsigned finalNum, unsigned mid) {
    m_reportFinalNum = finalNum;
    m_reportMid = mid;
    httpClient()->crossCupReport(static_cast<std::uint16_t>(finalNum), static_cast<std::uint16_t>(mid));
}

// Within the cool-down this does nothing and posts nothing, unlike getHttpCheerInfo.
void MatchServerModel::getHttpServerMatches() {
    if (!isFresh(m_lastInitTime, "MATCH_INIT_CD")) httpClient()->crossCupServerMatches();
}

// Records the claim in m_rewardInfo locally, so that getRewards stops offering it before the next
// full fetch. Without a claim just the event is posted.
void MatchServerModel::getRewardSuccess() {
    if (RewardInfo* claimed = m_rewardInfo) {
        if (claimed->type == RewardInfo::kBetReward) {
            if (Bet* bet = getBetInfo(claimed->finalNum, claimed->mid)) bet->drawn = true;
        } else if (claimed->type == RewardInfo::kMatchReward) {
            auto* reward = engine::construct<MReward>();
            reward->finalNum = claimed->finalNum;
            reward->mid = claimed->mid;
            m_mRewards.add(reward);
        } else if (claimed->type == RewardInfo::kCheerReward) {
            auto* reward = engine::construct<CReward>();
            reward->finalNum = claimed->finalNum;
            reward->mid = claimed->mid;
            // Each cheer tier is claimed separately, so lv is part of the key here and in
            // findCRewardByFandMid.
            reward->lv = claimed->lv;
            m_cRewards.add(reward);
        }
    }
    postNotification(kMatchGetAward);
}

VSInfo* MatchServerModel::getMatchInfo(unsigned finalNum, unsigned mid) const {
    return findByKey(m_serverMatches, finalNum, mid);
}

VSInfo* MatchServerModel::getCrossMatchTableInfo(unsigned finalNum, unsigned mid) const {
    return findByKey(m_crossMatchTable, finalNum, mid);
}

Bet* MatchServerModel::getBetInfo(unsigned finalNum, unsigned mid) const {
    return findByKey(m_crossUser->bets, finalNum, mid);
}

CheerInfo* MatchServerModel::getChaeerInfoByFandMid(unsigned finalNum, unsigned mid) const {
    return findByKey(m_cheerInfos, finalNum, mid);
}

MReward* MatchServerModel::findMRewardByFandMid(unsigned finalNum, unsigned mid) const {
    return findByKey(m_mRewards, finalNum, mid);
}

CReward* MatchServerModel::findCRewardByFandMid(unsigned finalNum, unsigned mid, unsigned lv) const {
    return m_cRewards.find(
        [=](CReward* reward) { return reward->finalNum == finalNum && reward->mid == mid && reward->lv == lv; });
}

// std::cmp_equal compares by value across signed and unsigned types, so a negative finalNum in the
// table can match no round.
MatchServerTime* MatchServerModel::findTimeByF(unsigned finalNum) const {
    return m_stageTimes.find([=](MatchServerTime* row) { return std::cmp_equal(row->finalNum, finalNum); });
}

// The first row of the round decides; a round without a row gives 0.
float MatchServerModel::getLimitByF(unsigned finalNum) const {
    MatchServerConfig* row =
        m_configs.find([=](MatchServerConfig* entry) { return std::cmp_equal(entry->finalNum, finalNum); });
    return row ? row->limit : 0;
}

ArrayOf<MatchServerConfig> MatchServerModel::getCheerRewardInfoByFandLv(unsigned finalNum, unsigned) const {
    return m_configs.filter(
        [=](MatchServerConfig* row) { return std::cmp_equal(row->finalNum, finalNum) && row->lv != 0; });
}

// True when the last worship falls on the server's current day, so it turns false again when the
// day changes.
bool MatchServerModel::isWorshipOk() const { return TimeUtil::isSameDay(m_crossUser->worshipTs, serverTime()); }

// Appends match, cheer and bet rewards in that order; entries already in out stay. Match and cheer
// rewards come from m_serverMatches, bet rewards from m_crossMatchTable.
void MatchServerModel::getRewards(engine::Array* out) const {
    if (!out) return;
    const bool fightDay = isFirghtDay();
    // On a fight day a reward would give away the result of a pairing whose players are not both
    // shown yet, so it is held back. On other days hidden pairings are offered too.
    const auto offers = [&](VSInfo* pairing) { return !(fightDay && isHidden(pairing)); };
    // Dereferences winner(), so callers must first make sure that winUser is 1 or 2.
    const auto add = [&](unsigned type, VSInfo* pairing, unsigned lv) {
        auto* reward = engine::construct<RewardInfo>();
        reward->type = type;
        reward->name = pairing->winner()->oppDesp->name;
        reward->lv = lv;
        reward->finalNum = pairing->finalNum;
        reward->mid = pairing->mid;
        out->addObject(reward);
    };

    for (VSInfo* pairing : m_serverMatches) {
        const bool mine = (pairing->winUser == 1 && pairing->self1) || (pairing->winUser == 2 && pairing->self2);
        if (mine && offers(pairing) && !findMRewardByFandMid(pairing->finalNum, pairing->mid))
            add(RewardInfo::kMatchReward, pairing, 0);
    }

    const unsigned cheers = m_crossUser->cheerNum;
    // Tested from the highest threshold down, which needs the thresholds to rise with the tier. If
    // they were 10, 50 and 100, 60 cheers would give tier 2.
    const unsigned tier = cheers >= configUInt("MATCH_REWARD_LV3")   ? 3
                          : cheers >= configUInt("MATCH_REWARD_LV2") ? 2
                          : cheers >= configUInt("MATCH_REWARD_LV1") ? 1
                                                                     : 0;
    for (VSInfo* pairing : m_serverMatches) {
        const bool ours = (pairing->winUser == 1 && pairing->same1) || (pairing->winUser == 2 && pairing->same2);
        if (!ours || !offers(pairing)) continue;
        // Lower tiers are included: tier 2 offers lv 1 and lv 2 for each pairing that qualifies,
        // less those claimed. The tier comes from the user's total cheers, not from cheers for
        // this pairing.
        for (unsigned lv = 1; lv <= tier; ++lv)
            if (!findCRewardByFandMid(pairing->finalNum, pairing->mid, lv)) add(RewardInfo::kCheerReward, pairing, lv);
    }

    for (VSInfo* pairing : m_crossMatchTable) {
        // An undecided pairing has no winner for add to name, so it is skipped before the bet is
        // compared.
        if (!offers(pairing) || !pairing->winner()) continue;
        Bet* bet = getBetInfo(pairing->finalNum, pairing->mid);
        if (bet && bet->winner == pairing->winUser && !bet->drawn) add(RewardInfo::kBetReward, pairing, 0);
    }
}
