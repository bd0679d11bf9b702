// What the star tables allow the player.
#include <cmath>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/stars/StarsModel.h"
#include "model/user/UserModel.h"

using namespace stars;

// The enhance table has to be loaded before any star is parsed: levels from the server are capped
// at its highest row, and an empty table would cap them all at 0.
bool StarsModel::init() {
    m_bases = readRecordsById<StarBaseInfo>("data/star_Info");
    m_draws = readRecords<StarGetInfo>("data/star_getInfo");
    m_locks = readRecords<StarLockInfo>("data/star_lockInfo");
    m_colors = readRecordsById<StarColorConfig>("data/star_color");
    m_powers = readRecords<StarPowerInfo>("data/star_power");
    m_levels = readRecords<StarEnhanceInfo>("data/star_enhance");
    return Model::init();
}

bool StarsModel::isStarOpen() const { return static_cast<float>(player()->getUserLv()) >= configFloat("STAR_OPEN"); }

// Up to level 40 there are 10 draws, then one more for every two levels, up to 20. Level 47 gives
// floor(3.5) + 10 = 13, and level 60 reaches the cap. VIP draws are added after the cap, so the
// sum may exceed 20.
unsigned StarsModel::getGetStarTime() const {
    constexpr unsigned kFirstLevel = 40, kFewestDraws = 10, kMostDraws = 20;
    // Raising the level to at least 40 first keeps the unsigned subtraction from wrapping.
    const auto levelsAbove = static_cast<float>(std::max<unsigned>(player()->getUserLv(), kFirstLevel) - kFirstLevel);
    const unsigned draws = std::min(static_cast<unsigned>(std::floor(levelsAbove / 10 * 5)) + kFewestDraws, kMostDraws);
    const unsigned vipLevel = player()->getVipLevel();
    user::VipInfo* vip = vipLevel ? models()->getUserModel()->getVipInfoByVipLevel(vipLevel) : nullptr;
    return draws + (vip ? vip->getStarTimes() : 0);
}

StarGetInfo* StarsModel::getStarInfoByType(unsigned type) const {
    return m_draws.find([&](StarGetInfo* row) { return row->type == type; });
}

// The index is a position in the table, unlike the type that getStarInfoByType matches. A row
// whose first cost is 0 is priced by its second.
unsigned StarsModel::getCost(unsigned index) const {
    StarGetInfo* row = m_draws.at(index);
    if (!row) return 0;
    return row->cost ? row->cost : row->altCost;
}

// Returns a level to compare with the player's, not a yes or no; a box without a row gets 99.
unsigned StarsModel::starBoxIsUnLock(unsigned box, unsigned side) const {
    StarLockInfo* lock = m_locks.find([&](StarLockInfo* row) { return row->box == box && row->side == side; });
    return lock ? lock->level : kNeverUnlocked;
}

unsigned StarsModel::getMaxPower() const {
    unsigned power = 0;
    for (StarPowerInfo* row : m_powers) {
        if (row->getLv() <= player()->getUserLv()) power = std::max(power, row->getPower());
    }
    return power;
}

// Each star takes at most what is left, so the unsigned result stops at 0: with 30 power, needs of
// 20 and 15 leave 0.
unsigned StarsModel::getLeftPower(StarPType side) const {
    unsigned left = getMaxPower();
    for (Star* star : m_bag) {
        if (star->isInlaid() && star->isOfSide(side)) left -= std::min(left, star->getBaseInfo()->getNeed());
    }
    return left;
}

unsigned StarsModel::getMaxEnhanceLv() const {
    unsigned level = 0;
    for (StarEnhanceInfo* row : m_levels) {
        if (row->getUlv() <= player()->getUserLv()) level = std::max(level, row->getLv());
    }
    return level;
}

unsigned StarsModel::highestLevel() const {
    unsigned level = 0;
    for (StarEnhanceInfo* row : m_levels) level = std::max(level, row->getLv());
    return level;
}

// The first row above the current limit fixes the player level, so table order matters; later rows
// win only with that same player level and a higher star level. With limit 10 and star levels 11,
// 12 and 13 at player levels 30, 30 and 35, the row of 12 is returned. Null when no row lies above
// the limit.
StarEnhanceInfo* StarsModel::getNewxEnhance() const {
    const unsigned limit = getMaxEnhanceLv();
    StarEnhanceInfo* next = nullptr;
    for (StarEnhanceInfo* row : m_levels) {
        const bool better =
            next ? row->getUlv() == next->getUlv() && row->getLv() > next->getLv() : row->getLv() > limit;
        if (better) next = row;
    }
    return next;
}

unsigned StarsModel::getEnhanceNeedExp(const Star* star) const {
    if (!star) return 0;
    StarEnhanceInfo* level = m_levels.find([&](StarEnhanceInfo* row) { return row->getLv() == star->getLv(); });
    return level ? level->getNeed(star->getGrade()) : 0;
}

void StarsModel::findOtherStars(engine::Array* out, const Star* star) const {
    const StarBaseInfo* own = star ? star->getBaseInfo() : nullptr;
    if (!out || !own) return;
    for (StarBaseInfo* base : m_bases) {
        const unsigned id = base->getStarId();
        if (id == own->getOther1() || id == own->getOther2() || id == own->getOther3()) out->addObject(base);
    }
}

// The given star counts too if it is itself inlaid in the bag.
unsigned StarsModel::findStarTypeNum(const Star* star) const {
    const StarBaseInfo* own = star ? star->getBaseInfo() : nullptr;
    if (!own) return 0;
    const auto isAlike = [&](Star* other) {
        return other->isInlaid() && other->isOfSide(own->getPType()) &&
               other->getBaseInfo()->getType() == own->getType();
    };
    return m_bag.filter(isAlike).size();
}
