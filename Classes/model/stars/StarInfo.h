#pragma once

#include "model/RowRecord.h"

namespace stars {

enum StarPType : int { kStarFront = 1, kStarBack };
enum StarGrade : int { kStarGradeWhite, kStarGradeGreen, kStarGradeBlue, kStarGradePurple, kStarGradeRed };
enum StarPropType : int {
    kStarPropAttack100,
    kStarPropCriticalDamage,
    kStarPropDefence100,
    kStarPropSkillThrough,
    kStarPropAttack,
    kStarPropUprising,
    kStarPropDefence,
    kStarPropHp,
    kStarPropHp100,
    kStarPropAddHp,
    kStarPropTotal,
    kStarPropNone,
};

// One kind of star: a main stat that grows, and an additional one that does not.
class StarBaseInfo : public RowRecord<StarBaseInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getStarId() const { return unsignedAt(0); }
    const std::string& getName() const { return textAt(1); }
    StarPType getPType() const { return StarPType(intAt(2)); }
    StarGrade getGrade() const { return StarGrade(intAt(3)); }
    unsigned getQuality() const { return unsignedAt(4); }
    unsigned getType() const { return unsignedAt(5); }
    // The power that it takes up while inlaid.
    unsigned getNeed() const { return unsignedAt(6); }
    unsigned getAttack() const { return unsignedAt(7); }
    unsigned getDefence() const { return unsignedAt(8); }
    unsigned getHp() const { return unsignedAt(9); }
    float getAttack100() const { return floatAt(10); }
    float getDefence100() const { return floatAt(11); }
    float getHp100() const { return floatAt(12); }
    float getUprising() const { return floatAt(13); }
    float getSkillThrough() const { return floatAt(14); }
    float getCriticalDamage() const { return floatAt(15); }
    float getAddHp() const { return floatAt(16); }
    float getGrow() const { return floatAt(17); }
    unsigned getResId() const { return unsignedAt(18); }
    // Related kinds.
    unsigned getOther1() const { return unsignedAt(19); }
    unsigned getOther2() const { return unsignedAt(20); }
    unsigned getOther3() const { return unsignedAt(21); }

    // kStarPropNone and 0 where there is none.
    std::pair<StarPropType, unsigned> getMainStat() const;
    std::pair<StarPropType, float> getAddedStat() const;
    StarPropType getPropType() const { return getMainStat().first; }
    StarPropType getAddPropType() const { return getAddedStat().first; }
};

// One owned star, or one made for display. Posts "starDATA update ".
class StarCurInfo : public ValueObjcet {
public:
    static StarCurInfo* create() { return engine::construct<StarCurInfo>(); }
    static StarCurInfo* create(StarBaseInfo* base);
    static StarCurInfo* create(unsigned starId);

    unsigned getId() const { return m_id; }
    void setId(unsigned id) { m_id = id; }
    unsigned getSid() const { return m_starId; }
    void setSid(unsigned starId) { m_starId = starId; }
    unsigned getLv() const { return m_level; }
    void setLv(unsigned level) { m_level = level; }
    // The box that it is inlaid in; 0 in the bag.
    unsigned getPos() const { return m_box; }
    void setPos(unsigned box) { m_box = box; }
    // Null for an unknown kind.
    StarBaseInfo* getBaseInfo() const { return m_base; }
    void setBaseInfo(StarBaseInfo* base) { m_base = base; }
    StarGrade getGrade() const { return m_base ? m_base->getGrade() : kStarGradeWhite; }
    bool isOfSide(StarPType side) const { return m_base && m_base->getPType() == side; }
    bool isInlaid() const { return m_box != 0; }

    unsigned getProp() const { return mainStatAt(m_level); }
    unsigned getNextProp() const { return mainStatAt(m_level + 1); }
    // In percent, except for uprising.
    float getAddProp() const;

private:
    unsigned mainStatAt(unsigned level) const;

    unsigned m_id = 0, m_starId = 0, m_level = 1, m_box = 0;
    RefPtr<StarBaseInfo> m_base;
};

// The total of one stat over the inlaid stars of a side.
float sumProp(const ArrayOf<StarCurInfo>& stars, StarPType side, StarPropType prop);
StarCurInfo* findByBox(const ArrayOf<StarCurInfo>& stars, unsigned box);

// One star level: the player level that allows it, and the experience that leaving it takes.
class StarEnhanceInfo : public RowRecord<StarEnhanceInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getLv() const { return unsignedAt(0); }
    unsigned getUlv() const { return unsignedAt(1); }
    unsigned getNeed(int grade) const {
        return grade >= kStarGradeGreen && grade <= kStarGradeRed ? unsignedAt(1 + grade) : 0;
    }
    unsigned getNeedGreen() const { return getNeed(kStarGradeGreen); }
    unsigned getNeedBlue() const { return getNeed(kStarGradeBlue); }
    unsigned getNeedPurple() const { return getNeed(kStarGradePurple); }
    unsigned getNeedRed() const { return getNeed(kStarGradeRed); }
};

// The power that each side has from a player level on.
class StarPowerInfo : public RowRecord<StarPowerInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getLv() const { return unsignedAt(1); }
    unsigned getPower() const { return unsignedAt(2); }
};

class StarColorConfig : public RowRecord<StarColorConfig> {
public:
    using RowRecord::RowRecord;
    engine::Color3B getColor() const { return colorAt(1); }
};

// One way to divine: for items, or else for points.
struct StarGetInfo : ValueObjcet {
    explicit StarGetInfo(const TableRow& row) : type(row.asUInt(0)), cost(row.asUInt(1)), altCost(row.asUInt(2)) {}

    unsigned type, cost, altCost;
};

struct StarLockInfo : ValueObjcet {
    explicit StarLockInfo(const TableRow& row) : box(row.asUInt(0)), side(row.asUInt(1)), level(row.asUInt(2)) {}

    unsigned box, side, level;
};

}  // namespace stars
