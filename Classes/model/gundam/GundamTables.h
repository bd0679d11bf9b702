/*
 * Gives typed access to the rows of the gundam tables, each getter reading a fixed column counted
 * from 0. The numbers must follow the layout of the data files, so a column inserted there shifts
 * the getters behind it. GundamModel reads the rows, groups promotion needs and ingredients, and
 * links each kind to its grade record.
 */
#pragma once

#include "model/RowRecord.h"

namespace gundam {

// The values start at 2, and GundamLevelExp::cell derives its columns from them.
enum GUNDAM_GRADE : int { GRADE_TWO = 2, GRADE_THREE, GRADE_FOUR };
enum GundamPropType : int {
    kGundamPropAttack,
    kGundamPropDefence,
    kGundamPropHp,
    kGundamPropSpeed,
    kGundamPropSkillZone,
    kGundamPropSkillRate,
    kGundamPropFight,
    kGundamPropHeal,
    // Equals the number of properties, 8, as long as it stays last and the values above count up
    // from 0 without gaps.
    kGundamPropTotal,
};

class GundamGradeInfo : public RowRecord<GundamGradeInfo> {
public:
    using RowRecord::RowRecord;
    // Promotion needs refer to grades by this same number.
    unsigned getGrade() const { return unsignedAt(0); }
    // The fragments that make one gundam.
    unsigned getComposeNum() const { return unsignedAt(1); }
    unsigned getMaxPromote() const { return unsignedAt(2); }
    engine::Color3B getColor() const { return colorAt(3); }
    engine::Color3B getTopColor() const { return colorAt(4); }
    engine::Color3B getBottomColor() const { return colorAt(5); }
};

// One kind of gundam.
class GundamBaseInfo : public RowRecord<GundamBaseInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getConfigId() const { return unsignedAt(0); }
    unsigned getResId() const { return getConfigId(); }
    // The number is cast without a check, so a table value outside the enum comes through
    // unchanged.
    GUNDAM_GRADE getGrade() const { return GUNDAM_GRADE(intAt(1)); }
    const std::string& getGName() const { return textAt(2); }
    unsigned getAbility() const { return unsignedAt(3); }
    float getAbilityGrow() const { return floatAt(4); }
    unsigned getSpeed() const { return unsignedAt(5); }
    unsigned getSkillId() const { return unsignedAt(6); }
    unsigned getHp() const { return unsignedAt(7); }
    float getHpGrow() const { return floatAt(8); }
    unsigned getAttack() const { return unsignedAt(9); }
    float getAttackGrow() const { return floatAt(10); }
    unsigned getDefense() const { return unsignedAt(11); }
    float getDefenseGrow() const { return floatAt(12); }
    const std::string& getDesc() const { return textAt(13); }
    bool getShowInFighting() const { return intAt(14) > 0; }

    // Null until GundamModel::init has linked the grades, and afterwards for a grade that has no
    // row. Callers have to check it, as gradeOf does.
    GundamGradeInfo* getGradeInfo() const { return m_gradeInfo; }
    void setGradeInfo(GundamGradeInfo* info) { m_gradeInfo = info; }

private:
    RefPtr<GundamGradeInfo> m_gradeInfo;
};

// The enhance material that one level takes, and the running total; 0 for a grade without columns.
class GundamLevelExp : public RowRecord<GundamLevelExp> {
public:
    using RowRecord::RowRecord;
    unsigned getLevel() const { return unsignedAt(0); }
    unsigned getExp(int grade) const { return cell(grade, 1); }
    unsigned getExpTotal(int grade) const { return cell(grade, 2); }

private:
    unsigned cell(int grade, unsigned first) const {
        // Column 0 is the level, then each grade has a pair of columns. For grade 3, getExp reads
        // 1 + 2 * (3 - 2) = 3 and getExpTotal reads 4; grade 4 uses 5 and 6. The range check keeps
        // other grades from reaching a wrong column.
        return grade >= GRADE_TWO && grade <= GRADE_FOUR ? unsignedAt(first + 2 * (grade - GRADE_TWO)) : 0;
    }
};

// Known to scripts; the game has no table of these.
class GundamLevelGrow : public RowRecord<GundamLevelGrow> {
public:
    using RowRecord::RowRecord;
    unsigned getLevel() const { return unsignedAt(0); }
    float getGrow() const { return floatAt(1); }
    float getGrowSum() const { return floatAt(2); }
};

// What one of the four cells of a promotion takes.
class GundamPromoteNeed : public RowRecord<GundamPromoteNeed> {
public:
    // Types that GundamModel::isPromoteAvalible checks: the first against the bag, the second
    // against spare gundams of the same kind.
    static constexpr unsigned kItem = 1, kSameGundam = 26;

    using RowRecord::RowRecord;
    unsigned getGrade() const { return unsignedAt(0); }
    // The promotion being reached, not the present one; it is matched with the gundam's promotion
    // plus one.
    unsigned getLevel() const { return unsignedAt(1); }
    // The cell, from 1.
    unsigned getId() const { return unsignedAt(2); }
    unsigned getType() const { return unsignedAt(3); }
    // An item id for kItem. For kSameGundam the kind comes from the gundam being promoted, and
    // this column is not consulted.
    unsigned getNeedId() const { return unsignedAt(4); }
    unsigned getNum() const { return unsignedAt(5); }
    unsigned getGundamLv() const { return unsignedAt(6); }
    // The share that the filled cell adds to every stat.
    float getAdd() const { return floatAt(7); }
};

// One ingredient of a material.
class GundamMaterialBaseInfo : public RowRecord<GundamMaterialBaseInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getType() const { return unsignedAt(0); }
    // The composed item. It repeats on the row of each ingredient, and GundamModel::loadMaterials
    // groups by it.
    unsigned getId() const { return unsignedAt(1); }
    unsigned getNum() const { return unsignedAt(2); }
    // Column 3 is skipped here. Of a material's rows, the first one supplies this value.
    unsigned getUnlockLv() const { return unsignedAt(4); }
    unsigned getNeedType() const { return unsignedAt(5); }
    unsigned getNeedId() const { return unsignedAt(6); }
    unsigned getNeedNum() const { return unsignedAt(7); }
};

}  // namespace gundam
