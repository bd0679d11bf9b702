/*
 * Reads a skill from its table row and computes its damage factor, its weight in fighting power
 * and, for a combination, its level from the members' promotions.
 */
#include "model/skill/Skill.h"

#include "model/config/ConfigModel.h"

namespace skill {

// The initializers follow the order of the members, not of the columns, so check each index
// against the table.
Skill::Skill(const TableRow& row)
    : sid(row.asUInt(0)),
      name(row.text(1)),
      desc(row.text(5)),
      story(row.text(16)),
      grade(SkillGrade(row.asInt(2))),
      type(SkillType(row.asInt(4))),
      wid1(row.asUInt(6)),
      wid2(row.asUInt(7)),
      wid3(row.asUInt(8)),
      zone(row.asUInt(10)),
      attackRatio(row.asFloat(13)),
      growth(row.asFloat(19)),
      have_resource(row.asBool(15)),
      m_bHighQuality(row.asInt(17) == 1),
      trigger_probability(row.text(9)),
      propType(row.asInt(20)),
      m_resId(row.asUInt(18)) {}

std::string Skill::getSkeletonName() const { return "SKILL_" + std::to_string(getResId()); }

float Skill::getAttackRatio(unsigned level) const {
    // A combination skill counts its levels from 0.
    const unsigned steps = isSpecial() ? level : std::max(level, 1u) - 1;
    // At level 3 with growth 0.1, a combination skill gets 1.3 times attackRatio, an ordinary one
    // 1.2 times.
    return (static_cast<float>(steps) * growth + 1) * attackRatio;
}

float Skill::getForceRatio(unsigned level) const {
    constexpr float kWeight = 0.4f;
    // Level 0 counts as 1; the unsigned subtraction would wrap otherwise.
    const auto steps = static_cast<float>(std::max(level, 1u) - 1);
    const auto ratio = [&](float perLevel, double strength) {
        return static_cast<float>(((1.0f + steps * perLevel) * strength - 1.0) * kWeight);
    };
    switch (grade) {
    case kSkillGradeRed: return kWeight * ((1.0f + steps * 0.05f) * 2 - 1.0f);
    // Purple at level 3: (1.075 * 1.78 - 1) * 0.4, about 0.365.
    case kSkillGradePurple: return ratio(0.0375f, 1.78);
    case kSkillGradeBlue: return ratio(0.0375f, 1.59);
    default: return ratio(0.0325f, 1.42);
    }
}

int Skill::getCombinationLevel(const std::function<int(unsigned)>& promotionOf) const {
    std::vector<unsigned> members{wid1, wid2, wid3};
    // Cut before the zeros go, so the limit counts slots: with 2, wid3 is ignored even if wid1 is
    // empty.
    members.resize(std::min<std::size_t>(members.size(), configUInt("SKILL_SPECIAL_MAXWARRIOR")));
    std::erase(members, 0u);
    if (members.empty()) return kInactive;
    int lowest = std::numeric_limits<int>::max();
    // One member at kInactive (-1) makes the whole combination inactive.
    for (unsigned wid : members) lowest = std::min(lowest, promotionOf(wid));
    return lowest;
}

}  // namespace skill
