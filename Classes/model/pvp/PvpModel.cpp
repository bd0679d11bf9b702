/*
 * Turns the arena's replies into the player's record, the target ladder and the top list, and
 * posts events for the screens. Both lists come out of setRanksAndTargets(), which is built around
 * the own rank, so the record has to be parsed before it. The handlers for finished challenges
 * branch on the grade, where 0 means that no drop is shown, and end by posting the start of the
 * battle.
 */
#include "model/pvp/PvpModel.h"

#include <map>

#include "model/DataManager.h"
#include "model/Lists.h"
#include "model/battle/BattleEvents.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropEvents.h"
#include "model/pvp/PvpEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"

using namespace pvp;

namespace {

// Counts down without wrapping: 3 gives 2 and 0 stays 0, where an unsigned 0 - 1 would become a
// huge number.
unsigned lessOne(unsigned times) { return times > 0 ? times - 1 : 0; }

}  // namespace

bool PvpModel::init() {
    m_challenge = ChallengeInfo::create();
    m_targets.clear();
    m_topList.clear();
    m_awards.clear();
    for (const TableRow& row : readTable("data/pvp_award_info")) {
        AwardInfo* award = AwardInfo::create();
        award->loadLine(row);
        m_awards.add(award);
    }
    return Model::init();
}

void PvpModel::getInitInfo() {
    // Dropped before the request and set again once the ladder has arrived, so in between the
    // model counts as not ready.
    setSynced(false);
    httpClient()->initPvpInfo();
}

void PvpModel::handleError(JsonView, JsonView reply) {
    if (reply["code"].asString() == configText("PVP_REFRESH_TARGET_ERROR")) getInitInfo();
}

void PvpModel::getTarges(engine::Array* out) const { fillArray(out, m_targets); }

void PvpModel::getTopRanks(engine::Dictionary* out) const {
    if (!out) return;
    // Emptied first, so that ranks from an earlier call don't linger in the caller's dictionary.
    out->removeAllObjects();
    for (const engine::Key& rank : m_topList.keys()) out->setObject(m_topList.at(rank), rank);
}

AwardInfo* PvpModel::getAward(unsigned id) const {
    return m_awards.find([=](AwardInfo* award) { return award->getId() == id; });
}

void PvpModel::parseChallengeInfo(const Json::Value& challenge) {
    m_challenge->loadData(challenge);
    postNotification(kUpdatePvpInfo);
}

// A full update rebuilds the top list and fills its gaps with robots. A partial one replaces the
// ranks it knows a player for and leaves the others as they were. The target list is rebuilt in
// both cases.
void PvpModel::setRanksAndTargets(const Json::Value& value, bool full) {
    JsonView data(value);
    std::vector<unsigned> ladder;
    m_challenge->getTargetRanks(ladder, data["chAvailRanks"].value());

    std::map<unsigned, RefPtr<ChTargetInfo>> players;
    for (JsonView element : (data.has("chRanks") ? data["chRanks"] : data["chTargets"]).elements()) {
        ChTargetInfo* entry = ChTargetInfo::create();
        entry->loadData(element.value());
        if (entry->getUserId() == 0) entry->setRobotFormation();  // a robot of the server's, with its line-up
        // Keyed by rank, so of two entries with the same rank the later one stays.
        players[entry->getRank()] = entry;
    }
    const auto playerAt = [&](unsigned rank) -> ChTargetInfo* {
        auto found = players.find(rank);
        return found == players.end() ? nullptr : found->second.get();
    };

    if (full) m_topList.clear();
    const unsigned ownRank = m_challenge->getRank();
    // One object, made from the local user data, stands for the player in both lists, whatever the
    // server sent for his rank.
    RefPtr<ChTargetInfo> self = ChTargetInfo::createSelf(m_challenge);
    bool topChanged = false;
    // With 10 places and own rank 4, a partial reply with players on ranks 3 and 12 sets places 3
    // and 4. A full one sets 1 to 10, with robots where no player is known.
    for (unsigned rank = 1; rank <= configUInt("PVP_TOPLIST_NUM"); ++rank) {
        ChTargetInfo* entry = rank == ownRank ? self.get() : playerAt(rank);
        if (!entry && full) entry = ChTargetInfo::createRobot(rank);
        if (!entry) continue;
        m_topList.set(rank, entry);
        topChanged = true;
    }

    m_targets.clear();
    for (unsigned rank : ladder) {
        if (rank == ownRank) {
            // The size before the add is the index the player is about to take: with two rivals
            // ahead of him it is 2.
            m_userIndex = m_targets.size();
            m_targets.add(self);
        } else {
            ChTargetInfo* entry = playerAt(rank);
            m_targets.add(entry ? entry : ChTargetInfo::createRobot(rank));
        }
    }
    // Posted after both lists are finished, so an observer of either event can read them together.
    postNotification(kUpdateTargetlist);
    if (topChanged) postNotification(kUpdateToplist);
}

void PvpModel::onInitComplete(const Json::Value& challenge, const Json::Value& data) {
    // The record comes first because the lists need its rank; the init event comes last, when the
    // lists are in place and the synced flag is set.
    parseChallengeInfo(challenge);
    parseRanks(data);
    setSynced();
    postNotification(kUpdateInit);
}

void PvpModel::onTargetsComplete(const Json::Value& data) {
    // Set before the parsing, because parseTargets() posts its events before it returns.
    setSynced();
    parseTargets(data);
}

void PvpModel::onChallengeTargetComplete(unsigned uuid, const Json::Value& challenge, const Json::Value& data) {
    // With a grade, the reply's record is taken over together with its remaining attempts. With
    // grade 0 it isn't parsed, so the attempt is counted off here.
    if (m_grade != 0) {
        showDrop(uuid);
        parseChallengeInfo(challenge);
        parseTargets(data);
    } else {
        m_challenge->setRemainChallengeTimes(lessOne(m_challenge->getRemainChallengeTimes()));
        postNotification(kUpdatePvpInfo);
    }
    startBattle();
}

void PvpModel::onChallengeNpcComplete(unsigned uuid) {
    if (m_grade != 0) showDrop(uuid);
    takeChallenge(false);
    startBattle();
}

void PvpModel::onChallengeBossComplete(unsigned uuid) {
    if (m_grade != 0) showDrop(uuid);
    takeChallenge(true);
    startBattle();
}

// A boss fight uses up one of both counters, an NPC fight one challenge: 1 boss fight and 5
// challenges become 0 and 4.
void PvpModel::takeChallenge(bool boss) {
    if (boss) m_challenge->setRemainBossTimes(lessOne(m_challenge->getRemainBossTimes()));
    m_challenge->setRemainChallengeTimes(lessOne(m_challenge->getRemainChallengeTimes()));
    postNotification(kUpdatePvpInfo);
}

void PvpModel::startBattle() {
    // A level equal to the setting is enough: with a setting of 3, VIP level 2 sends 8 and level 3
    // sends 0.
    const bool mayNotSkip = player()->getVipLevel() < configUInt("SKIP_BATTLE_MIN_VIP");
    globalEvents()->postNotification(kStartBattle, engine::Integer::create(mayNotSkip ? 8 : 0));
}

void PvpModel::drawAward(unsigned uuid, AwardInfo* award) {
    if (!award) {
        logWarning("the arena's award table lacks the award just drawn");
    } else if (award->getType() == AwardInfo::kAwardExchange) {
        const unsigned point = m_challenge->getPoint(), price = award->getThreshold();
        // The points are unsigned, so 50 points against a price of 80 must end at 0 instead of
        // wrapping round.
        m_challenge->setPoint(point > price ? point - price : 0);
        postNotification(kUpdatePvpInfo);
    } else if (award->getType() == AwardInfo::kAwardRank) {
        // The id is both key and value, as in ChallengeInfo::loadData(), so the reward counts as
        // taken without a new fetch.
        m_challenge->getRewards()->setObject(engine::Integer::create(award->getId()), award->getId());
        postNotification(kUpdateAwardlist);
    }
    showDrop(uuid);
}

void PvpModel::showDrop(unsigned uuid) const {
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(static_cast<int>(uuid)));
}
