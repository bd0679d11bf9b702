#pragma once

#include "model/gear/GearRow.h"

namespace equip {

enum EquipType : int {
    kEquipTypeALL,
    kEquipTypeWeapon,
    kEquipTypeArmor,
    kEquipTypeOrnament,
    kEquipTypeTreasure,
    kEquipTypeCount
};
enum EquipGrade : int {
    kEquipGradeWhite,
    kEquipGradeGreen,
    kEquipGradeBlue,
    kEquipGradePurple,
    kEquipGradeRed,
    kEquipGradeGold
};
enum EquipPropType : int {
    kEquipPropAttack,
    kEquipPropDefence,
    kEquipPropHp,
    kEquipPropSpeed,
    kEquipPropDodge,
    kEquipPropCritical,
    kEquipPropBlock,
    kEquipPropForce,
    kEquipPropTotal,
};

// One kind of equipment.
class EquipBaseInfo : public RowRecord<EquipBaseInfo, GearRow> {
public:
    using RowRecord::RowRecord;
    unsigned getEquipId() const { return unsignedAt(0); }
    EquipType getEquipType() const { return EquipType(getType()); }
    EquipGrade getEquipGrade() const { return EquipGrade(getGrade()); }
    const std::string& getEquipName() const { return getName(); }
    const std::string& getEquipDesc() const { return textAt(4); }
    unsigned getExpGrow() const { return unsignedAt(13); }
    float getGrow() const { return floatAt(14); }
    unsigned getForce() const { return unsignedAt(15); }
    unsigned getForceGrow() const { return unsignedAt(16); }
    float getForceGrowCaculate() const { return floatAt(17); }
    // The kind that the last advance turns it into.
    float getRevolutionId() const { return floatAt(18); }
    float getRecipeId() const { return floatAt(19); }
    float getResId() const { return floatAt(20); }
    unsigned getEmodel() const { return unsignedAt(21); }
    bool isTreasure() const { return getEquipType() == kEquipTypeTreasure; }
    // Such a piece disappears once it has passed its growth on.
    bool isGrowthCarrier() const { return getEmodel() == 2; }
};

// The cost of reaching one enhance level and the running total, for each grade from `Lowest` to gold.
template <EquipGrade Lowest>
class EnhanceCosts : public RowRecord<EnhanceCosts<Lowest>> {
public:
    using RowRecord<EnhanceCosts>::RowRecord;
    unsigned getEquipLv() const { return this->unsignedAt(0); }
    // 0 for a grade without a column.
    unsigned getCost(int grade) const { return cell(grade, 1); }
    unsigned getTotal(int grade) const { return cell(grade, 2); }

    unsigned getGreenCost() const { return getCost(kEquipGradeGreen); }
    unsigned getGreenTotal() const { return getTotal(kEquipGradeGreen); }
    unsigned getBlueCost() const { return getCost(kEquipGradeBlue); }
    unsigned getBlueTotal() const { return getTotal(kEquipGradeBlue); }
    unsigned getPurpleCost() const { return getCost(kEquipGradePurple); }
    unsigned getPurpleTotal() const { return getTotal(kEquipGradePurple); }
    unsigned getRedCost() const { return getCost(kEquipGradeRed); }
    unsigned getRedTotal() const { return getTotal(kEquipGradeRed); }

private:
    unsigned cell(int grade, unsigned first) const {
        return grade >= Lowest && grade <= kEquipGradeGold ? this->unsignedAt(first + 2 * (grade - Lowest)) : 0;
    }
};

using EquipEhanceInfo = EnhanceCosts<kEquipGradeGreen>;
using EquipEhanceItemInfo = EnhanceCosts<kEquipGradeGreen>;
using EquipTreasureEhanceInfo = EnhanceCosts<kEquipGradeBlue>;

// An item that gives refine experience to one type of equipment.
class EquipRefineItemInfo : public RowRecord<EquipRefineItemInfo> {
public:
    using RowRecord::RowRecord;
    EquipType getEquipType() const { return EquipType(intAt(0)); }
    unsigned getItemId() const { return unsignedAt(1); }
    unsigned getRefineValue() const { return unsignedAt(2); }
};

// The total experience at which one refine level is reached.
class EquipRefineExpInfo : public RowRecord<EquipRefineExpInfo> {
public:
    using RowRecord::RowRecord;
    static bool hasColumn(int grade) { return grade >= kEquipGradeBlue && grade <= kEquipGradeGold; }
    unsigned getLevel() const { return unsignedAt(0); }
    unsigned getExp(int grade) const { return hasColumn(grade) ? unsignedAt(1 + grade - kEquipGradeBlue) : 0; }
};

class EquipTreasureRefineGrowInfo : public RowRecord<EquipTreasureRefineGrowInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getLevel() const { return unsignedAt(0); }
    float getGrowSum() const { return static_cast<float>(intAt(1)); }
};

// For a source of each grade from purple to gold: its level, and the level that a target of each grade receives.
class EquipSmritiItemInfo : public RowRecord<EquipSmritiItemInfo> {
public:
    using RowRecord::RowRecord;
    static bool hasGrade(int grade) { return grade >= kEquipGradePurple && grade <= kEquipGradeGold; }
    unsigned getSourceLevel(int grade) const { return hasGrade(grade) ? unsignedAt(firstColumn(grade)) : 0; }
    unsigned getTargetLevel(int source, int target) const {
        return hasGrade(source) && hasGrade(target) ? unsignedAt(firstColumn(source) + 1 + target - kEquipGradePurple)
                                                    : 0;
    }

private:
    static unsigned firstColumn(int grade) { return 4 * (grade - kEquipGradePurple); }
};

// One material of one advance step; its type is a drop type.
class EquipAdvanceRecipe : public RowRecord<EquipAdvanceRecipe> {
public:
    using RowRecord::RowRecord;
    unsigned getRecipeId() const { return unsignedAt(0); }
    unsigned getRank() const { return unsignedAt(1); }
    unsigned getNeedType() const { return unsignedAt(2); }
    unsigned getNeedId() const { return unsignedAt(3); }
    unsigned getNeedNum() const { return unsignedAt(4); }
};

class EquipSkillData : public ValueObjcet {
public:
    EquipSkillData(unsigned refineLevel, unsigned skillId) : m_refineLevel(refineLevel), m_skillId(skillId) {}
    unsigned getRefineLevel() const { return m_refineLevel; }
    unsigned getSkillId() const { return m_skillId; }

private:
    unsigned m_refineLevel, m_skillId;
};

// The passive skills of one treasure.
class EquipSkillInfo : public RowRecord<EquipSkillInfo> {
public:
    explicit EquipSkillInfo(const TableRow& row = {});
    unsigned getEquipId() const { return unsignedAt(0); }
    const std::string& getEquipName() const { return textAt(1); }
    // EquipSkillData by ascending refine level.
    engine::Array* getSkillData() const { return m_skills; }

private:
    ArrayOf<EquipSkillData> m_skills;
};

class EquipColorConfig : public RowRecord<EquipColorConfig> {
public:
    using RowRecord::RowRecord;
    engine::Color3B getColor() const { return colorAt(1); }
    // The grade's highest advance level.
    int getRevolutionLimit() const { return intAt(2); }
};

}  // namespace equip
