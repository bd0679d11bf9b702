#pragma once

#include "engine/base/Boxed.h"
#include "model/RowRecord.h"

namespace warrior {

enum WarriorGrade : int { kWarGradeGreen = 1, kWarGradeBlue, kWarGradePurple, kWarGradeRed };
// kPropTypeAll is the fighting power.
enum WarriorPropType : int { kPropTypeAttak, kPropTypeDefence, kPropTypeHp, kPropTypeSpeed, kPropTypeAll };
enum LocationType : int { kLocationTypeT = 1, kLocationTypeDPS };
enum FateType : int { kFateTypeWarrior = 1, kFateTypeEquip };

// A bond that strengthens its owner while its partners are fielded, or while it wears one kind of equipment.
struct FateInfo : ValueObjcet {
    FateInfo() = default;
    explicit FateInfo(const TableRow& row);
    static FateInfo* create() { return engine::construct<FateInfo>(); }

    unsigned fateId = 0;
    FateType fateType = kFateTypeWarrior;
    std::string fateName;
    unsigned ownerId = 0;
    ArrayOf<engine::Integer> partnerIds;
    unsigned equipResId = 0;
    unsigned attackPercent = 0, defencePercent = 0, hpPercent = 0;
};

// One kind of hero.
class WarriorBaseInfo : public RowRecord<WarriorBaseInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getWarriorId() const { return unsignedAt(0); }
    const std::string& getWarriorName() const { return textAt(1); }
    const std::string& getWarriorDesc() const { return textAt(2); }
    WarriorGrade getColorGrade() const { return WarriorGrade(intAt(3)); }
    std::uint8_t getRealGrade() const { return unsignedAt(4); }
    unsigned getBasicHp() const { return unsignedAt(5); }
    float getBasicHpAdd() const { return floatAt(6); }
    unsigned getBasicAttack() const { return unsignedAt(7); }
    float getBasicAttackAdd() const { return floatAt(8); }
    unsigned getBasicDefence() const { return unsignedAt(9); }
    float getBasicDefenceAdd() const { return floatAt(10); }
    unsigned getBasicSpeed() const { return unsignedAt(11); }
    LocationType getLocation() const { return LocationType(intAt(12)); }
    unsigned getSkillId() const { return unsignedAt(13); }
    unsigned getSpSkillId() const { return unsignedAt(14); }
    bool getShowInEquipFate() const { return textAt(15) == "1"; }
    unsigned getResId() const { return haveResource() ? unsignedAt(16) : 0; }
    // In seconds.
    float getUnitAttackDmgDelay() const { return static_cast<float>(intAt(17)) / 1000; }
    bool haveResource() const { return textAt(19) == "1"; }
    int getWtype() const { return intAt(21); }
    // Such a hero only carries experience: it is never fielded, and disappears once that is transferred.
    bool isExpCarrier() const { return getWtype() == 2; }

    engine::Array* getFateArray() const { return m_fates; }

private:
    ArrayOf<FateInfo> m_fates;
};

// The growth of one real grade.
class WarriorGrowInfo : public RowRecord<WarriorGrowInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getGrade() const { return unsignedAt(0); }
    WarriorGrade getColor() const { return WarriorGrade(intAt(1)); }
    unsigned getRctSoul() const { return unsignedAt(2); }
    float getGrowRate() const { return floatAt(3); }
    unsigned getSoulValue() const { return unsignedAt(4); }
    engine::Color3B getColorValue() const { return colorAt(5); }
};

// The souls that one promotion costs a blue, a purple and a red hero.
class WarriorUpSoul : public RowRecord<WarriorUpSoul> {
public:
    using RowRecord::RowRecord;
    unsigned getUpLevel() const { return unsignedAt(0); }
    unsigned getGradeSoul() const { return unsignedAt(1); }
    unsigned getPGradeSoul() const { return unsignedAt(2); }
    unsigned getRGradeSoul() const { return unsignedAt(3); }
};

// What a hero can say.
struct WarriorDialogInfo : ValueObjcet {
    static WarriorDialogInfo* create() { return engine::construct<WarriorDialogInfo>(); }
    // One line at random; null without any.
    engine::String* getDialog() const;

    unsigned wid = 0;
    ArrayOf<engine::String> lines;
};

}  // namespace warrior
