/*
 * Does the arena's arithmetic: the points for a rank, the rivals around it, and the line-up and
 * level of a robot, besides reading the records from replies and table rows. A smaller rank is a
 * better one throughout. Most formulas work in bands of ranks, and some use a logarithmic scale
 * that measures the distance from the lowest rank. A robot needs its rank before anything else,
 * because line-up and level are derived from it.
 */
#include "model/pvp/PvpRecords.h"

#include <cmath>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/formation/FormationModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"

namespace pvp {
namespace {

// Tells how many times the lowest rank must be multiplied by the ratio to reach a given rank. With
// a lowest rank of 10000 and a ratio of 0.9, rank 10000 gives 0 and rank 8100 gives about 2.
struct RankScale {
    unsigned lowest = configUInt("PVP_TARGET_RANK_MAX");
    float ratio = configFloat("PVP_TARGET_LEVEL_RATIO");

    // ln(rank / lowest) / ln(ratio); false, with a log, when the settings make it meaningless.
    bool logOf(unsigned rank, double& result) const {
        // A lowest rank of 0 would divide by zero below, a ratio of 0 or less has no usable
        // logarithm, and the logarithm of 1 is 0, which would be the divisor.
        if (lowest == 0 || ratio <= 0 || ratio == 1) {
            logError("arena rank scale needs PVP_TARGET_RANK_MAX > 0 and a PVP_TARGET_LEVEL_RATIO other than 1");
            return false;
        }
        const float share = static_cast<float>(rank) / static_cast<float>(lowest);
        result = std::log(static_cast<double>(share)) / std::log(static_cast<double>(ratio));
        return true;
    }
};

// Converting a double of -1 or less to unsigned is undefined in C++, so such values become 0. NaN
// fails the comparison and gives 0 as well; fractions are cut off.
unsigned toUnsigned(double value) { return value > 0 ? static_cast<unsigned>(value) : 0; }

}  // namespace

void ChallengeRank::loadData(const Json::Value& json) { JsonView(json).read("rank", m_rank); }

// The band gives a base, and a third of it, rounded down, is the result. Rank 1 has 27 + 49 = 76
// and gives 25; rank 30 has 7 + 40 = 47 and gives 15; rank 60 has 2 + 41 = 43 and gives 14.
unsigned ChallengeRank::getPointGrow() const {
    const unsigned r = m_rank;
    unsigned growth;
    if (r <= 10) {
        growth = static_cast<unsigned>(std::ceil(std::pow(static_cast<double>(10 - r), 1.5) + 49));
    } else if (r <= 50) {
        growth = (100 - r) / 10 + 40;
    } else if (r <= 100) {
        growth = (100 - r) / 20 + 41;
    } else {
        double scale = 0;
        if (!RankScale().logOf(r, scale)) return 0;
        // The lowest rank has scale 0, hence a base of 10 and a result of 3. With a ratio below 1,
        // four more steps up the scale add 1 to the base.
        growth = toUnsigned(scale * 0.25) + 10;
    }
    return growth / 3;
}

void ChallengeInfo::loadData(const Json::Value& value) {
    ChallengeRank::loadData(value);
    JsonView json(value);
    json.read("bRank", m_bestRank);
    json.read("point", m_point);
    json.read("rct", m_challenges);
    json.read("rbt", m_bossTimes);
    m_rewards.clear();
    for (unsigned id : json["rewards"].asUInts()) m_rewards.set(id, engine::Integer::create(static_cast<int>(id)));
}

// The setting is the worst rank that still passes: with 50, rank 50 sees the boss and rank 51
// doesn't.
bool ChallengeInfo::bossVisible() const { return configUInt("PVP_RANK_SHOW_BOSS") >= m_rank; }

bool ChallengeInfo::bossChallengable() const { return configUInt("PVP_RANK_CHANLLENGE_BOSS") >= m_rank; }

// Nothing is sorted here. Better ranks are put in front one by one, so they must arrive nearest
// first: own rank 50 with 48, 45, 53, 56 gives 45, 48, 50, 53, 56.
void ChallengeInfo::getTargetRanks(std::vector<unsigned>& ranks, const Json::Value& available) const {
    ranks.assign(1, m_rank);
    for (unsigned rank : JsonView(available).asUInts()) {
        if (rank < m_rank) {
            ranks.insert(ranks.begin(), rank);
        } else {
            ranks.push_back(rank);
        }
    }
}

void ChallengeInfo::getTargetRanks(std::vector<unsigned>& ranks) const {
    ranks.assign(1, m_rank);
    insertUpperRanks(ranks);
    insertLowerRanks(ranks);
}

// Each pass goes on from the rank found before and picks its step by that rank's band, with a
// longer first step above rank 10. From 30, three passes give 24, 21 and 18.
void ChallengeInfo::insertUpperRanks(std::vector<unsigned>& ranks) const {
    unsigned c = m_rank;
    for (unsigned i = 0; i < configUInt("PVP_UPPER_RANK_NUM"); ++i) {
        if (c > 100) {
            // With a ratio of 0.9, rank 205 leads to 184.5 - 2, cut to 182, and the next pass to
            // 163.8 - 1, cut to 162.
            const float step = static_cast<float>(c) * configFloat("PVP_TARGET_LEVEL_RATIO") - (i == 0 ? 2.0f : 1.0f);
            c = toUnsigned(step);
        } else if (c >= 26) {
            c -= i == 0 ? 6 : 5;
        } else if (c >= 11) {
            c -= i == 0 ? 4 : 3;
            // A step that would pass 10 stops there (12 - 3 = 9 becomes 10), and further passes go
            // up one rank at a time.
            if (c <= 9) c = 10;
        } else {
            // Nobody stands above rank 1, and subtracting from 0 would wrap.
            if (c <= 1) break;
            c -= 1;
        }
        ranks.insert(ranks.begin(), c);
    }
}

// The mirror of insertUpperRanks(), with ranks added behind. The step again follows the band
// reached: from 24, two passes give 27 and 32.
void ChallengeInfo::insertLowerRanks(std::vector<unsigned>& ranks) const {
    unsigned c = m_rank;
    for (unsigned i = 0; i < configUInt("PVP_LOWER_RANK_NUM"); ++i) {
        if (c > 100) {
            const float ratio = configFloat("PVP_TARGET_LEVEL_RATIO");
            if (ratio <= 0) {
                logError("arena ladder needs a positive PVP_TARGET_LEVEL_RATIO");
                break;
            }
            // Undoes the upward step of the later passes: with a ratio of 0.9, rank 205 leads to
            // 206 / 0.9, cut to 228. A rank beyond the configured lowest ends the list early.
            c = toUnsigned(static_cast<float>(c + 1) / ratio);
            if (c > configUInt("PVP_TARGET_RANK_MAX")) break;
        } else if (c >= 26) {
            c += 5;
        } else if (c >= 11) {
            c += 3;
        } else {
            c += 1;
        }
        ranks.push_back(c);
    }
}

ChTargetInfo* ChTargetInfo::createSelf(ChallengeInfo* challenge) {
    ChTargetInfo* self = create();
    user::UserInfo* user = player();
    self->m_userId = user->getUserId();
    self->m_name = user->getUserName();
    self->m_level = user->getUserLv();
    self->m_rank = challenge->getRank();
    self->m_leaderId = models()->getFormationModel()->getFormationLeader();
    // If the leader isn't found, the level stays at its default of 1.
    if (auto* leader = models()->getWarriorModel()->getWarriorCurInfoByWID(self->m_leaderId))
        self->m_leaderLevel = leader->getWarriorLv();
    return self;
}

ChTargetInfo* ChTargetInfo::createRobot(unsigned rank) {
    ChTargetInfo* robot = create();
    robot->m_rank = rank;
    robot->setRobotFormation();
    robot->setRobotLevel();
    return robot;
}

void ChTargetInfo::loadData(const Json::Value& value) {
    ChallengeRank::loadData(value);
    JsonView json(value);
    json.read("uid", m_userId);
    json.read("name", m_name);
    json.read("lv", m_level);
    json.read("lid", m_leaderId);
    json.read("ldid", m_ldid);
    json.read("llv", m_leaderLevel);
}

// The band picks a block of ten ids and the last digit of the rank picks one in it. With a base of
// 1000, rank 7 gets 1007, rank 25 gets 1015 and rank 168 gets 1028.
void ChTargetInfo::setRobotFormation() {
    const unsigned base = configUInt("PVP_ROBOT_FORMATION_INDEX");
    const unsigned lowest = configUInt("PVP_TARGET_RANK_MAX");
    const unsigned r = m_rank;
    unsigned id;
    if (r < 10) {
        id = base + r;
    } else if (r <= 32) {
        id = base + 10 + r % 10;
    } else if (r <= 168) {
        id = base + 20 + r % 10;
    } else if (r <= 793) {
        id = base + 30 + r % 10;
    } else if (r <= 5631) {
        id = base + 40 + r % 10;
    } else {
        // Ranks beyond the lowest share its line-up: with a lowest of 10000, rank 12345 uses the
        // digit 0.
        id = base + 50 + (r <= lowest ? r : lowest) % 10;
    }
    m_robot = models()->getOtherFormationModel()->getRobotFormationByFid(id);
    if (!m_robot) {
        logWarning("no robot line-up {} for arena rank {}", id, r);
        return;
    }
    // A robot that the server named and pictured keeps its own name and leader.
    if (m_name.empty()) m_name = m_robot->name;
    if (m_leaderId == 0) m_leaderId = m_robot->warriors.empty() ? 0 : m_robot->warriors.front();
}

void ChTargetInfo::setRobotLevel() {
    double scale = 0;
    const RankScale settings;
    // Tested before the logarithm, so ranks past the lowest get a fixed level and don't depend on
    // the ratio.
    if (m_rank > 200 && m_rank > settings.lowest) {
        m_level = 6;
    } else if (!settings.logOf(m_rank, scale)) {
        return;
    } else if (m_rank <= 200) {
        // With a lowest rank of 10000 and a ratio of 0.9, rank 200 has a scale of about 37.1,
        // which gives 8.7 and so level 8; its leader then gets level 24.
        m_level = toUnsigned(std::floor(scale / 10 + 5));
    } else {
        m_level = toUnsigned(std::floor(scale / 12 + 2));
    }
    m_leaderLevel = 3 * m_level;
}

void AwardInfo::loadLine(const TableRow& row) {
    m_id = static_cast<std::uint16_t>(row.asInt(0));
    // The table's numbers are cast straight to the enum, so its values can't be renumbered without
    // changing the data.
    m_type = AwardType(row.asInt(1));
    m_threshold = static_cast<unsigned>(row.asInt(2));
    m_desc = row.text(3);
    m_itemId = static_cast<unsigned>(row.asInt(4));
    m_itemNum = static_cast<unsigned>(row.asInt(5));
    m_itemType = drop::DropType(row.asInt(6));
}

}  // namespace pvp
