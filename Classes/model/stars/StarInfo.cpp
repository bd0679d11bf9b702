/*
 * Works out what a star is worth: its base row supplies one main and one added stat, the level
 * raises the main one, and sumProp adds up the inlaid stars of a side. A star whose id has no base
 * row still exists, but both its stats come out as 0.
 */
#include "model/stars/StarInfo.h"

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/gear/Growth.h"
#include "model/stars/StarsModel.h"

namespace stars {

// Above this level a star grows in a straight line.
static constexpr unsigned kCurveTop = 20;

// The order of the list is the priority: with attack 0, defence 50 and hp 80, defence wins and hp
// is ignored.
template <class Value>
static std::pair<StarPropType, Value> firstPositive(std::initializer_list<std::pair<StarPropType, Value>> stats) {
    for (const auto& stat : stats) {
        if (stat.second > 0) return stat;
    }
    return {kStarPropNone, 0};
}

std::pair<StarPropType, unsigned> StarBaseInfo::getMainStat() const {
    return firstPositive<unsigned>(
        {{kStarPropAttack, getAttack()}, {kStarPropDefence, getDefence()}, {kStarPropHp, getHp()}});
}

std::pair<StarPropType, float> StarBaseInfo::getAddedStat() const {
    return firstPositive<float>({{kStarPropAttack100, getAttack100()},
                                 {kStarPropDefence100, getDefence100()},
                                 {kStarPropHp100, getHp100()},
                                 {kStarPropUprising, getUprising()},
                                 {kStarPropSkillThrough, getSkillThrough()},
                                 {kStarPropCriticalDamage, getCriticalDamage()},
                                 {kStarPropAddHp, getAddHp()}});
}

StarCurInfo* StarCurInfo::create(StarBaseInfo* base) {
    StarCurInfo* star = create();
    star->m_base = base;
    if (base) star->m_starId = base->getStarId();
    return star;
}

StarCurInfo* StarCurInfo::create(unsigned starId) {
    StarCurInfo* star = create(models()->getStarsModel()->getStarBaseInfoByID(starId));
    // Set again because an unknown id yields a null base, from which the other overload takes no
    // id.
    star->m_starId = starId;
    return star;
}

// Level 20 feeds 176 into the power curve. Level 21 starts the line at 3 * 21 - 63 = 0, thus with
// star_grow_ratio1 alone, and level 22 adds three times star_grow_ratio2. The subtraction is
// unsigned and would wrap below 21, so kCurveTop must not be lowered on its own.
unsigned StarCurInfo::mainStatAt(unsigned level) const {
    const unsigned start = m_base ? m_base->getMainStat().second : 0;
    if (start == 0) return 0;
    const float rate = m_base->getGrow();
    // The level asked for chooses the formula, so that a preview of the next shows what that level will have.
    const float gained =
        level <= kCurveTop
            ? static_cast<float>((growth::power(3 * level + 116) - 1) * configFloat("star_grow_ratio") * rate)
            : rate * (configFloat("star_grow_ratio1") +
                      configFloat("star_grow_ratio2") * static_cast<float>(3 * level - 63));
    // A start of 100 with 30 gained gives 130 * 1.3 / 12 = 14.08, hence 14.
    return growth::truncate((static_cast<float>(start) + gained) * 1.3 / 12);
}

float StarCurInfo::getAddProp() const {
    if (!m_base) return 0;
    const auto [type, value] = m_base->getAddedStat();
    // Uprising is passed on as stored; the other added stats are fractions turned into percent,
    // 0.05 into 5.
    return type == kStarPropUprising ? value : value * 100;
}

float sumProp(const ArrayOf<StarCurInfo>& stars, StarPType side, StarPropType prop) {
    float sum = 0;
    for (StarCurInfo* star : stars) {
        // This test comes first because the lines below use the base without a null check: a star
        // that passes must have one.
        if (!star->isInlaid() || !star->isOfSide(side)) continue;
        // A star adds its main or its added value, never both.
        if (star->getBaseInfo()->getPropType() == prop) {
            sum += static_cast<float>(star->getProp());
        } else if (star->getBaseInfo()->getAddPropType() == prop) {
            sum += star->getAddProp();
        }
    }
    return sum;
}

StarCurInfo* findByBox(const ArrayOf<StarCurInfo>& stars, unsigned box) {
    return stars.find([&](StarCurInfo* star) { return star->getPos() == box; });
}

}  // namespace stars
