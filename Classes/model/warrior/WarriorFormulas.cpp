// The order and width of every step here match the server's arithmetic.
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/gear/Growth.h"
#include "model/warrior/WarriorModel.h"

using namespace warrior;

namespace {

constexpr double kCurveScale = 61.98916;
// However high its dodge and block, a hero counts as taking this share of the blows.
constexpr float kLeastShareTaken = 0.001f;

}  // namespace

float WarriorModel::growRate(unsigned realGrade) const {
    // A grade without a row logs and yields 0, so a caller carries on with a hero that gains
    // nothing by level.
    if (WarriorGrowInfo* row = m_growth.at(realGrade)) return row->getGrowRate();
    logError("hero grade {} has no growth row", realGrade);
    return 0;
}

// Growth by level is added first and promotion then scales the whole sum by 2.5% a step. With
// basic 100, add 2, a gain of 30 and promotion 4, that is (100 + 60) * 1.1 = 176.
unsigned WarriorModel::computeBasicAddProps(unsigned realGrade, unsigned basic, float add, unsigned level,
                                            unsigned promotion) {
    const float gained = growth::gain(level, kCurveScale, models()->getWarriorModel()->growRate(realGrade));
    const float value = static_cast<float>(basic) + add * gained;
    // The unsuffixed literals make this product a double, which is narrowed to float before
    // truncation. Another width could move a result across a whole number.
    return growth::truncate(static_cast<float>(value * (1.0 + promotion * 0.025)));
}

unsigned WarriorModel::getWarriorPotentialByLevel(unsigned level, const WarriorBaseInfo* base) const {
    if (!base) return 0;
    level = growth::bounded(level);
    // Training may add the part of the curve that the hero does not gain by itself.
    const float share = 1.0f - growRate(base->getRealGrade());
    const auto curve = [&](unsigned at) { return growth::gain(std::min(at, growth::kCurveTop), kCurveScale, share); };
    float amount = curve(level);
    // Above the top of the curve, its last step is repeated for each further level: three levels
    // above it add three equal steps.
    if (level > growth::kCurveTop) {
        const float step = amount - curve(growth::kCurveTop - 1);
        // Repeated float additions round at each turn, so a single multiplication could end on a
        // different value.
        for (unsigned above = growth::kCurveTop; above < level; ++above) amount += step;
    }
    return growth::truncate(amount *
                            (base->getBasicAttackAdd() + base->getBasicDefenceAdd() + base->getBasicHpAdd() * 0.125f));
}

unsigned WarriorModel::computeWarriorForce(float hp, float extra, float attack, float defence, float speed, float dodge,
                                           float block, float crit, float skillFactor) {
    const float hit = std::max(1.0f - dodge, kLeastShareTaken);
    // Health is divided by the share of damage that gets through. Dodge 0.2 and block 0.5 give hit
    // 0.8 and 1 - 0.8 * 0.5 * 0.7 = 0.72, so 576 health counts as about 1000. The two floors keep
    // the divisor above zero.
    const float endurance = hp / (hit * std::max(1.0f - hit * block * 0.7f, kLeastShareTaken));
    const float strength =
        attack * (1.0f + crit * 0.5f) * (skillFactor + 1.0f) * speed / 500.0f + attack * hit * block * 0.6f + defence;
    return growth::truncate(endurance * (strength + extra * 0.4) / 1000);
}

bool WarriorModel::checkFateActivated(const FateInfo* fate) const {
    if (!fate || !isFielded(fate->ownerId)) return false;
    // A hero bond holds when no partner is found off the field, so a bond with an empty partner
    // list holds as soon as its owner is fielded.
    if (fate->fateType == kFateTypeWarrior)
        return !fate->partnerIds.find([](engine::Integer* partner) { return !isFielded(partner->getValue()); });
    // isFielded also accepts engineers, so having passed it does not prove that the owner has a
    // position; hence the null test below.
    formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoByWid(fate->ownerId);
    if (fate->fateType != kFateTypeEquip || !position) return false;
    const DictionaryOf<equip::EquipCurInfo> worn = models()->getEquipModel()->getEquipedsById(position->id);
    return worn.find([&](equip::EquipCurInfo* piece) {
        return piece->getBaseInfo()->getResId() == static_cast<float>(fate->equipResId);
    });
}
