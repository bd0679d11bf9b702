#pragma once

#include <functional>

#include "model/RowRecord.h"

namespace skill {

enum SkillGrade : int { kSkillGradeWhite, kSkillGradeGreen, kSkillGradeBlue, kSkillGradePurple, kSkillGradeRed };
enum SkillType : int { kSkillDmg, kSkillHeal, kSkillTypes };

// The skill of one hero or gundam, or a combination skill of up to three heroes.
class Skill : public ValueObjcet {
public:
    static constexpr int kInactive = -1;

    Skill() = default;
    explicit Skill(const TableRow& row);
    static Skill* create() { return engine::construct<Skill>(); }

    unsigned getSid() const { return sid; }
    const std::string& getSkillName() const { return name; }
    bool getHighQuality() const { return m_bHighQuality; }
    unsigned getResId() const { return have_resource ? m_resId : 0; }
    std::string getSkeletonName() const;
    bool isSpecial() const { return wid1 || wid2 || wid3; }

    float getAttackRatio(unsigned level) const;
    // The skill's share in a hero's fighting power.
    float getForceRatio(unsigned level) const;
    // The lowest promotion level among the members. `promotionOf` answers kInactive for a hero who is not fielded.
    int getCombinationLevel(const std::function<int(unsigned wid)>& promotionOf) const;

    unsigned sid = 0;
    std::string name, desc, story;
    SkillGrade grade = kSkillGradeWhite;
    SkillType type = kSkillDmg;
    unsigned wid1 = 0, wid2 = 0, wid3 = 0;
    unsigned zone = 0;
    float attackRatio = 0, growth = 0;
    bool have_resource = false, m_bHighQuality = false;
    std::string trigger_probability;  // display text
    int propType = 0;                 // which of four marks the views show

private:
    unsigned m_resId = 0;
};

// What a treasure grants from some refine level on, in percent.
class SkillPassivity : public RowRecord<SkillPassivity> {
public:
    static constexpr int kRangeWearer = 1;

    using RowRecord::RowRecord;
    unsigned getSkillId() const { return unsignedAt(0); }
    const std::string& getSkillName() const { return textAt(1); }
    const std::string& getSkillDesc() const { return textAt(2); }
    int getSkillRange() const { return intAt(3); }
    float getSkillAttack() const { return floatAt(4); }
    float getSkillDefence() const { return floatAt(5); }
    float getSkillHp() const { return floatAt(6); }
    float getSkillResist() const { return floatAt(7); }
    float getSkillReduceharm() const { return floatAt(8); }
};

// The total experience at which a skill of a grade reaches a level.
struct SkillUpInfo : ValueObjcet {
    explicit SkillUpInfo(const TableRow& row = {}) : grade(row.asInt(0)), lv(row.asUInt(1)), exp(row.asUInt(2)) {}
    static SkillUpInfo* create() { return engine::construct<SkillUpInfo>(); }

    int grade;
    unsigned lv, exp;
};

struct SkillColorConfig : ValueObjcet {
    explicit SkillColorConfig(const TableRow& row = {})
        : top(row.asColor(1)), bottom(row.asColor(2)), color(row.asColor(3)) {}
    static SkillColorConfig* create() { return engine::construct<SkillColorConfig>(); }

    engine::Color3B top, bottom, color;
};

// Whom a skill hits, as display text.
struct SkillZoneInfo : ValueObjcet {
    explicit SkillZoneInfo(const TableRow& row = {}) : zid(row.asUInt(0)), desc(row.text(1)) {}
    static SkillZoneInfo* create() { return engine::construct<SkillZoneInfo>(); }

    unsigned zid;
    std::string desc;
};

}  // namespace skill
