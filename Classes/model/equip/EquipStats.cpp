// The order and width of every step here match the server's arithmetic.
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "model/gear/Growth.h"
#include "model/skill/SkillModel.h"

using namespace equip;

namespace {

// Relies on attack, defence and hp standing next to each other in the enum, in that order.
bool isGrowing(EquipPropType prop) { return prop >= kEquipPropAttack && prop <= kEquipPropHp; }

// Writes the first stat that the skill raises for its wearer, once the piece is refined far enough.
void readPassive(const EquipSkillData* entry, unsigned refineLevel, EquipPropType& prop, float& share) {
    // On each early return the outputs keep their values, so the caller has to set them
    // beforehand.
    if (!entry || refineLevel < entry->getRefineLevel()) return;
    const skill::SkillPassivity* passive = models()->getSkillModel()->getSkillPassivity(entry->getSkillId());
    if (!passive || passive->getSkillRange() != skill::SkillPassivity::kRangeWearer) return;
    const std::pair<EquipPropType, float> bonuses[] = {{kEquipPropAttack, passive->getSkillAttack()},
                                                       {kEquipPropDefence, passive->getSkillDefence()},
                                                       {kEquipPropHp, passive->getSkillHp()}};
    // The order matters when a skill raises several stats: attack wins over defence, and defence
    // over hp. A bonus of 15 percent is written as 0.15.
    for (const auto& [stat, percent] : bonuses) {
        if (percent <= 0) continue;
        prop = stat;
        share = percent / 100;
        return;
    }
}

}  // namespace

float EquipModel::computeEquipInfo(const Piece* piece, EquipPropType prop, bool nextLevel) const {
    if (!piece) return 0;
    // The flag adds 0 or 1 to the level, which gives the preview of the next one without changing
    // the piece.
    return computeEquipInfo(piece, prop, piece->getLevel() + nextLevel, piece->getRefineLevel(), piece->getAdvance());
}

float EquipModel::computeEquipInfo(const Piece* piece, EquipPropType prop, unsigned level, unsigned refineLevel,
                                   unsigned advance) const {
    const EquipBaseInfo* base = piece ? piece->getBaseInfo() : nullptr;
    if (!base) return 0;
    // Advancing scales only the growth, while refining scales the start value and the growth
    // together. Advance 5 multiplies the rate by 1.15, and refine level 4 multiplies the sum by
    // 110 / 100 = 1.1.
    const auto grown = [&](unsigned start, float rate) {
        // The factor is worked out in double and narrowed once; doing it in float could change the
        // last digits and part from the server's result.
        const auto advanceFactor = static_cast<float>(1 + 0.03 * advance);
        const float gained = growth::gain(level, configFloat("equip_grow_ratio"), advanceFactor * rate);
        return (static_cast<float>(start) + gained) * (getRefineAdditionByLevel(refineLevel) / 100);
    };
    // Force is the one stat of a treasure that grows with its enhance level. Its attack, defence
    // and hp follow the refine level below, and stats that don't grow come straight from the
    // table.
    if (base->isTreasure() && prop == kEquipPropForce) return grown(base->getForce(), base->getForceGrowCaculate());
    if (!isGrowing(prop)) return static_cast<float>(base->getStat(prop));
    return base->isTreasure() ? getTreasureRefineAdditionByLevel(piece, prop, refineLevel)
                              : grown(base->getStat(prop), base->getGrow());
}

float EquipModel::getRefineAdditionByLevel(unsigned refineLevel) {
    return (static_cast<float>(refineLevel) * 0.025f + 1) * 100;
}

float EquipModel::getTreasureRefineAdditionByLevel(const Piece* piece, EquipPropType prop, unsigned refineLevel) const {
    const EquipBaseInfo* base = piece ? piece->getBaseInfo() : nullptr;
    if (!base) return 0;
    const unsigned start = prop == kEquipPropForce ? base->getForce() : isGrowing(prop) ? base->getStat(prop) : 0;
    // With a start of 100, a growth sum of 20 and a rate of 2, the result is 100 + 20 * 2 * 0.25 =
    // 110. A refine level without a row adds nothing.
    return static_cast<float>(start) + getEquipTreasureRefineGrow(refineLevel) * base->getGrow() * 0.25f;
}

float EquipModel::getEquipTreasureRefineGrow(unsigned refineLevel) const {
    auto* found =
        m_treasureGrowth.find([&](EquipTreasureRefineGrowInfo* row) { return row->getLevel() == refineLevel; });
    return found ? found->getGrowSum() : 0;
}

void EquipModel::computeEquipSkill(const Piece* piece, EquipPropType& propA, float& valueA, EquipPropType& propB,
                                   float& valueB) const {
    if (!piece || !piece->getBaseInfo() || !piece->getBaseInfo()->isTreasure()) return;
    const EquipSkillInfo* info = getEquipSkillInfoByID(piece->getEquipId());
    if (!info) return;
    const ArrayOf<EquipSkillData> skills = info->getSkillData();
    // The list ascends by refine level, so these are the two skills that unlock first;
    // readPassive() passes over a null entry.
    readPassive(skills.at(0), piece->getRefineLevel(), propA, valueA);
    readPassive(skills.at(1), piece->getRefineLevel(), propB, valueB);
}
