/*
 * Describes pills at two levels: shared configuration rows whose getters name table columns, and
 * owned records that point to them and add level, count and wearing position. Some enum values
 * double as stat indexes or column numbers, so their order is tied to the tables. The furnace and
 * chi records offer getters alone; AlchemyModel writes them as a friend and posts the matching
 * events.
 */
#pragma once

#include "model/gear/GearRow.h"

// Declared at global scope so that the friend declarations inside the namespace name the right
// class.
class AlchemyModel;

namespace alchemy {

// Zero is the list filters' value for any type.
enum AlchemyType : int {
    kAlchemyTypeALL,
    kAlchemyTypeGod,
    kAlchemyTypeSoil,
    kAlchemyTypePeople,
    kAlchemyTypeTaoist,
    kAlchemyTypeCount
};
// From green on, the value is also the column of the cost table: green 1 to red 4.
enum AlchemyGrade : int {
    kAlchemyGradeWhite,
    kAlchemyGradeGreen,
    kAlchemyGradeBlue,
    kAlchemyGradePurple,
    kAlchemyGradeRed
};
// The model casts a stat's index in the gear row straight to this type, so reordering the values
// would mislabel stats.
enum AlchemyPropType : int {
    kAlchemyPropAttack,
    kAlchemyPropDefence,
    kAlchemyPropHp,
    kAlchemyPropSpeed,
    kAlchemyPropDodge,
    kAlchemyPropCritical,
    kAlchemyPropBlock,
    kAlchemyPropTotal,
};
enum AlchemyMakeStage : int {
    kAlchemyMakeStage1 = 1,
    kAlchemyMakeStage2,
    kAlchemyMakeStage3,
    kAlchemyMakeStage4,
    kAlchemyMakeStage5,
    kAlchemyMakeStage6,
};

// One kind of pill.
class AlchemyBaseInfo : public RowRecord<AlchemyBaseInfo, GearRow> {
public:
    using RowRecord::RowRecord;
    unsigned getAlchemyId() const { return unsignedAt(0); }
    AlchemyType getAlchemyType() const { return AlchemyType(getType()); }
    AlchemyGrade getAlchemyGrade() const { return AlchemyGrade(getGrade()); }
    const std::string& getAlchemyName() const { return getName(); }
    const std::string& getAlchemyDesc() const { return textAt(4); }
    float getGrowCaculate() const { return floatAt(12); }
    unsigned getResId() const { return unsignedAt(13); }
};

// The chi that reaching one level costs.
class AlchemyEhanceInfo : public RowRecord<AlchemyEhanceInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getAlchemyLv() const { return unsignedAt(0); }
    // White is refused because its 0 would read the level column: purple, 3, reads column 3, while
    // 0 or 5 gives 0.
    unsigned getCost(int grade) const {
        return grade >= kAlchemyGradeGreen && grade <= kAlchemyGradeRed ? unsignedAt(grade) : 0;
    }
    unsigned getGreenCost() const { return getCost(kAlchemyGradeGreen); }
    unsigned getBlueCost() const { return getCost(kAlchemyGradeBlue); }
    unsigned getPurpleCost() const { return getCost(kAlchemyGradePurple); }
    unsigned getRedCost() const { return getCost(kAlchemyGradeRed); }
};

class AlchemyColorConfig : public RowRecord<AlchemyColorConfig> {
public:
    using RowRecord::RowRecord;
    engine::Color3B getColor() const { return colorAt(1); }
};

// One owned pill, or pills made for display. Posts "update alchemyInfo".
class AlchemyCurInfo : public ValueObjcet {
public:
    static AlchemyCurInfo* create() { return engine::construct<AlchemyCurInfo>(); }
    // Null without a configuration.
    static AlchemyCurInfo* create(AlchemyBaseInfo* base, unsigned num = 1);
    static AlchemyCurInfo* create(unsigned alchemyId, unsigned num = 1);

    // Takes the members that are present.
    void parse(JsonView json);

    unsigned getId() const { return m_id; }
    unsigned getAlchemyId() const { return m_alchemyId; }
    AlchemyBaseInfo* getBaseInfo() const { return m_base; }
    unsigned getNum() const { return m_num; }
    void setNum(unsigned num) { m_num = num; }
    unsigned getLevel() const { return m_level; }
    // The id of the line-up position that wears it, and the slot there.
    unsigned getPid() const { return m_positionId; }
    unsigned getPos() const { return m_slot; }
    unsigned getSlot() const { return m_slot; }
    // Position id 0 means that the pill is not worn.
    bool isEquiped() const { return m_positionId != 0; }

    // A level equal to the configured maximum already counts as the limit.
    bool checkLevelLimit() const;
    bool isCanEnhance() const { return !checkLevelLimit(); }

private:
    // The id stays 0 for a pill made for display, as only parse sets it.
    unsigned m_id = 0, m_alchemyId = 0, m_num = 1, m_positionId = 0, m_slot = 0;
    // Pills start at level 1, so a level above 1 marks an enhanced one.
    std::uint16_t m_level = 1;
    // Null after parse when the kind has no configuration.
    RefPtr<AlchemyBaseInfo> m_base;
};

// The furnace.
class AlchemyMakeState : public ValueObjcet {
public:
    static AlchemyMakeState* create() { return engine::construct<AlchemyMakeState>(); }
    // The pill made last, and the stage before the last change.
    unsigned getLastId() const { return m_lastId; }
    AlchemyMakeStage getLastStage() const { return m_lastStage; }
    AlchemyMakeStage getStage() const { return m_stage; }

private:
    // Lets the model alone change the furnace, so that a new stage comes with its event.
    friend class ::AlchemyModel;

    unsigned m_lastId = 0;
    AlchemyMakeStage m_lastStage = kAlchemyMakeStage1, m_stage = kAlchemyMakeStage1;
};

class AlchemyChiNum : public ValueObjcet {
public:
    static AlchemyChiNum* create() { return engine::construct<AlchemyChiNum>(); }
    unsigned getChiNum() const { return m_amount; }

private:
    friend class ::AlchemyModel;

    unsigned m_amount = 0;
};

}  // namespace alchemy
