#pragma once

#include "model/warrior/WarriorTables.h"

namespace warrior {

// One owned hero, or the preview of one. Posts "update warriorInfo"; a copy shares no observers.
class WarriorCurInfo : public ValueObjcet {
public:
    static constexpr unsigned kMaxPromotion = 10, kDevelopLevel = 20;

    static WarriorCurInfo* create() { return engine::construct<WarriorCurInfo>(); }
    // At level 1; null without a configuration.
    static WarriorCurInfo* create(WarriorBaseInfo* base);
    static WarriorCurInfo* create(unsigned wid);
    WarriorCurInfo* clone() const { return engine::construct<WarriorCurInfo>(*this); }

    // Takes the members that are present; computes no stats.
    void parse(JsonView json);
    void linkBaseInfo();

    unsigned getWid() const { return m_wid; }
    WarriorBaseInfo* getBaseInfo() const { return m_base; }
    unsigned getWarriorLv() const { return m_level; }
    std::uint64_t getWarriorExp() const { return m_exp; }
    unsigned getWarriorUpLv() const { return m_promotion; }
    unsigned getSexp() const { return m_skillExp; }
    unsigned getSlv() const { return m_skillLevel; }
    // With training, before any other bonus.
    unsigned getHp() const { return m_stats.hp; }
    unsigned getAttack() const { return m_stats.attack; }
    unsigned getDefence() const { return m_stats.defence; }
    unsigned getHpAdd() const { return m_trained.hp; }
    unsigned getAttackAdd() const { return m_trained.attack; }
    unsigned getDefenceAdd() const { return m_trained.defence; }
    unsigned getPotential() const { return m_potential; }
    unsigned getCostedPotential() const { return m_spentPotential; }
    unsigned getDevelopItemNum() const { return m_developItems; }
    unsigned getDressId() const { return m_dressId; }
    unsigned getSoulCount() const;

    // The look: the dress worn, or else the hero's own.
    unsigned getAvatarId() const;
    // That of the look at the first call.
    const std::string& getSkeletonName() const;

    bool checkSkillLimit() const;
    bool checkPromoteLimit() const { return m_promotion >= kMaxPromotion; }
    bool checkDevelopLevel() const { return m_level >= kDevelopLevel; }
    // At the game's highest level, and at the highest that the player's level allows.
    bool checkLevelMax() const;
    bool checkLevelLimit() const;
    bool checkLevelMaxByTransForce() const { return checkLevelLimit(); }
    bool isPromoteable() const { return m_base && m_base->getColorGrade() > kWarGradeGreen; }
    unsigned getNextLv() const { return checkLevelLimit() ? m_level : m_level + 1u; }
    static float getUpPercent(unsigned promotion) { return static_cast<float>((1 + 0.025 * promotion) * 100); }
    float getUpPercentCurrentLv() const { return getUpPercent(m_promotion); }
    float getUpPercentNextLv() const { return getUpPercent(m_promotion + 1); }

    void computePotential();
    void computeWarriorProps();
    // With every bonus, read afresh from the other models. A preview has none.
    unsigned computeWarriorFinalProps(WarriorPropType type) const;
    unsigned computeWarriorForce() const { return computeWarriorFinalProps(kPropTypeAll); }

    void addUpLevel();
    // Battle experience; the update is posted after `delay` seconds.
    void addExp(std::int64_t exp, float delay = 0, bool* leveledUp = nullptr);
    // For a preview: stops at the player's limit and posts nothing.
    void addTransForceExp(std::uint64_t exp);
    void addTraining(int hp, int attack, int defence);
    void resetWarriorCurInfo();
    void unDress();

    // For previews.
    void setWarriorUpLv(unsigned promotion) { m_promotion = promotion; }
    void setSexp(unsigned exp) { m_skillExp = exp; }
    void setSlv(unsigned level) { m_skillLevel = level; }

private:
    struct Stats {
        unsigned hp = 0, attack = 0, defence = 0;
    };

    // Moves to a level that is not lower, and recomputes what follows from it. True when it is higher.
    bool reachLevel(unsigned level);

    unsigned m_wid = 0;
    RefPtr<WarriorBaseInfo> m_base;
    std::uint16_t m_level = 1;
    std::uint64_t m_exp = 0;
    std::uint8_t m_promotion = 0, m_skillLevel = 1;
    unsigned m_skillExp = 0;
    Stats m_stats, m_trained;
    unsigned m_potential = 0, m_spentPotential = 0, m_developItems = 0, m_dressId = 0;
    mutable std::string m_skeletonName;
};

// The souls held of one hero. Posts "update soulInfo".
class SoulInfo : public ValueObjcet {
public:
    static SoulInfo* create() { return engine::construct<SoulInfo>(); }
    static SoulInfo* create(unsigned wid, unsigned num);

    void parse(JsonView json);

    unsigned getWid() const { return m_wid; }
    unsigned getNum() const { return m_num; }
    void setNum(unsigned num) { m_num = num; }
    // The protection against soul hunters.
    unsigned getHpts() const { return m_protection; }
    WarriorBaseInfo* getBaseInfo() const { return m_base; }

private:
    unsigned m_wid = 0, m_num = 0, m_protection = 0;
    RefPtr<WarriorBaseInfo> m_base;
};

// The result of a training that the player has yet to keep or discard.
struct PotBuff : ValueObjcet {
    static PotBuff* create() { return engine::construct<PotBuff>(); }

    unsigned wid = 0;
    int hp = 0, attack = 0, defence = 0, cost = 0;
    unsigned type = 1;
};

}  // namespace warrior
