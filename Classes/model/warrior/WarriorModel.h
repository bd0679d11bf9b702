#pragma once

#include "model/warrior/WarriorCurInfo.h"

namespace avatar {
class AvatarBaseInfo;
}

// The hero tables, and the player's heroes, souls and pending trainings. Listed heroes and souls always have a
// configuration. Posts "update warriorList", "update soulList" and "finish recruit".
class WarriorModel : public Model {
public:
    static constexpr unsigned kMaxLevel = 210;

    bool init() override;

    // Tables. What is missing reads as null, 0 or black.
    warrior::WarriorBaseInfo* getWarriorBaseByWID(unsigned wid) const { return m_bases.at(wid); }
    warrior::WarriorGrowInfo* getWarriorGrowInfoByGrade(std::uint8_t realGrade) const { return m_growth.at(realGrade); }
    warrior::WarriorGrowInfo* getWarriorGrowInfoByGrade(unsigned wid) const;
    engine::Color3B getWarriorColorByGrade(unsigned realGrade) const;
    engine::Color3B getWarriorColorByWid(unsigned wid) const;
    engine::Color3B getWarriorColorByColorGrade(int colorGrade) const;
    void getWarriorFatesByWID(unsigned wid, engine::Array* out) const;
    void getWarriorFatesByWIDAndEquipId(unsigned wid, unsigned equipResId, engine::Array* out) const;
    void getWarriorFatesByEquipId(unsigned equipResId, engine::Array* out) const;
    warrior::WarriorDialogInfo* getWarriorDialogInfo(unsigned wid) const { return m_dialogs.at(wid); }
    // The experience of the step from this level, and the total at which the level is reached.
    std::uint64_t getWarriorUpExp(unsigned level, unsigned realGrade) const;
    std::uint64_t getWarriorAddExp(unsigned level, unsigned realGrade) const;
    // Never below `level`.
    unsigned getWarriorLevelByExp(std::uint64_t exp, unsigned realGrade, unsigned level = 1) const;
    std::uint64_t getWarriorCurExpByGetExp(std::uint64_t exp, unsigned level, unsigned realGrade) const;
    // The souls that the next promotion costs.
    unsigned getWarriorUpSoul(const warrior::WarriorCurInfo* hero) const;

    // Formulas.
    static unsigned computeBasicAddProps(unsigned realGrade, unsigned basic, float add, unsigned level,
                                         unsigned promotion);
    // The three rates are fractions.
    static unsigned computeWarriorForce(float hp, float extra, float attack, float defence, float speed, float dodge,
                                        float block, float crit, float skillFactor);
    unsigned getWarriorPotentialByLevel(unsigned level, const warrior::WarriorBaseInfo* base) const;
    bool checkFateActivated(const warrior::FateInfo* fate) const;
    static bool checkLevelLimit(unsigned level);
    // In the line-up or among the engineers.
    static bool isFielded(unsigned wid);

    // Owned heroes, by colour grade and then level, descending.
    engine::Array* getWarriorVec() const { return m_heroes; }
    warrior::WarriorCurInfo* getWarriorCurInfoByWID(unsigned wid) const;
    bool isMyWarrior(const warrior::WarriorCurInfo* hero) const { return m_heroes.contains(hero); }
    // True when the hero is NOT owned; scripts rely on that sense.
    bool isWarriorExist(unsigned wid) const { return !getWarriorCurInfoByWID(wid); }
    bool isHasWarriorsUnBattle() const;
    // Leaves out experience carriers. Makes a new array when given none.
    engine::Array* getWarriorsUnBattle(engine::Array* out = nullptr) const;
    void getWarriorsIgnoreWID(unsigned wid, engine::Array* out) const;
    bool canWarriorUpNow(const warrior::WarriorCurInfo* hero) const;

    // The parse functions that take a record only read; they make one when given none.
    warrior::WarriorCurInfo* parseWarrior(JsonView json, warrior::WarriorCurInfo* into = nullptr) const;
    void parseOneWarrior(JsonView json, bool notify);
    void parseWarriors(JsonView array);
    // Removes the listed experience carriers that are empty.
    void parseRemoveWarrior(JsonView array);
    // Computes its stats and always posts. A hero that is already owned is ignored.
    void addWarrior(warrior::WarriorCurInfo* hero, bool notify = true);
    void removeWarriors(engine::Array* heroes);
    void checkWarriorOrder(warrior::WarriorCurInfo* hero, bool notify);
    void dressUp(avatar::AvatarBaseInfo* dress, bool showBusy);

    // Soul stacks, by colour grade, descending.
    engine::Array* getSoulVec() const { return m_souls; }
    warrior::SoulInfo* getSoulInfoByWID(unsigned wid) const;
    unsigned getSoulCount(unsigned wid) const;
    warrior::SoulInfo* parseSoul(JsonView json, warrior::SoulInfo* into = nullptr) const;
    void parseOneSoul(JsonView json, bool notify);
    void parseSouls(JsonView array);
    // Also drops the stacks that the array lacks.
    void updateSouls(JsonView array);
    void addSoul(warrior::SoulInfo* soul, bool notify);
    void removeSoul(warrior::SoulInfo* soul, bool notify = true);
    void removeSoul(unsigned wid, unsigned num, bool notify);
    void removeSouls(engine::Array* souls);
    void notifySoulInfoUpdate(warrior::SoulInfo* stack) const;

    // Pending training results.
    warrior::PotBuff* getWarriorPotBuff(const warrior::WarriorCurInfo* hero) const;
    warrior::PotBuff* parsePotBuff(JsonView json, warrior::PotBuff* into = nullptr) const;
    void parseOnePotBuff(JsonView json);
    void parsePotBuffs(JsonView array);
    void dealWithPotBuff(warrior::WarriorCurInfo* hero, bool keep);

private:
    void loadWarriorLocalData();
    std::uint64_t levelCell(unsigned level, unsigned realGrade, unsigned column) const;
    float growRate(unsigned realGrade) const;
    void insertInOrder(warrior::WarriorCurInfo* hero);

    ArrayOf<warrior::FateInfo> m_fates;
    DictionaryOf<warrior::WarriorBaseInfo> m_bases;
    DictionaryOf<warrior::WarriorGrowInfo> m_growth;
    DictionaryOf<warrior::WarriorDialogInfo> m_dialogs;
    ArrayOf<warrior::WarriorUpSoul> m_promotionCosts;
    Table m_levels;
    unsigned m_realGrades = 0;

    ArrayOf<warrior::WarriorCurInfo> m_heroes;
    ArrayOf<warrior::SoulInfo> m_souls;
    DictionaryOf<warrior::PotBuff> m_trainings;
};
