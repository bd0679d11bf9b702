#pragma once

#include "model/equip/EquipCurInfo.h"
#include "model/equip/EquipEvents.h"
#include "model/equip/RefineTable.h"
#include "model/gear/GradeColor.h"
#include "model/gear/OwnedGear.h"

// The equipment tables, the player's pieces and the rules for improving them. Owned pieces always have a
// configuration. Posts "update equipList", "update equipedList" and "sell equip".
class EquipModel : public Model {
public:
    using Piece = equip::EquipCurInfo;

    bool init() override;
    void reset() override;

    // Tables. What is missing reads as null, 0 or black.
    equip::EquipBaseInfo* getEquipBaseInfoByID(unsigned id) const { return m_bases.at(id); }
    equip::EquipSkillInfo* getEquipSkillInfoByID(unsigned equipId) const { return m_skills.at(equipId); }
    equip::EquipColorConfig* getEquipColorConfig(int grade) const { return m_grades.at(grade); }
    engine::Color3B getEquipColorByGrade(int grade) const { return gradeColor(m_grades, grade); }
    unsigned getResIDByID(unsigned equipId) const;

    // Owned pieces, by grade and level descending, then by type; equal names stand together.
    engine::Array* getEquipList() const { return m_owned.list(); }
    unsigned getEquipCount() const { return m_owned.list().size(); }
    // Whether the bag is full.
    bool checkNumberLimit() const;
    Piece* getEquipCurInfoByID(unsigned id) const { return m_owned.find(id); }
    bool isEquipExist(unsigned id) const { return m_owned.find(id); }
    bool isMyEquip(const Piece* piece) const { return m_owned.list().contains(piece); }
    engine::Array* getEquipCurInfosByEquipID(unsigned equipId) const;
    engine::Array* getEquipCurInfosByResId(unsigned resId) const;
    // Type 0 is any type, and id 0 excludes nothing.
    void getEquipListByTypeIgnoreID(equip::EquipType type, unsigned excludeId, engine::Array* out) const;
    void getEquipListByGradeIgnoreID(equip::EquipGrade grade, unsigned excludeId, engine::Array* out) const;
    void getEquipRefineListByType(equip::EquipType type, engine::Array* out) const;
    void getEquiped(engine::Array* out) const;
    bool hasUnequipedByType(equip::EquipType type) const;
    bool needToEnhance() const;
    // What a line-up position wears, by type; never null.
    engine::Dictionary* getEquipedsById(unsigned positionId) const { return m_owned.wornOn(positionId); }
    Piece* getEquipedEquipByIdAndType(unsigned positionId, equip::EquipType type) const {
        return m_owned.wornIn(positionId, type);
    }

    // Only reads, into a new record when given none.
    Piece* parseEquip(JsonView json, Piece* into = nullptr) const;
    void parseOneEquip(JsonView json, bool notifyOrder, float delay) { m_owned.merge(json, notifyOrder, delay); }
    // With `dropMarked`, the growth carriers among them are removed.
    void parseEquips(JsonView array, bool dropMarked);
    void addEquip(Piece* piece, bool notify) { m_owned.add(piece, notify); }
    void checkEquipOrder(Piece* piece, bool notify) { m_owned.checkOrder(piece, notify); }
    void removeEquip(unsigned id, bool notify);
    // The pieces that an advance used up.
    void removeConsumed(JsonView ids);
    void addEquiped(Piece* piece) { m_owned.wear(piece); }
    void removeEquiped(Piece* piece) { m_owned.takeOff(piece); }

    // Stats.
    float computeEquipInfo(const Piece* piece, equip::EquipPropType prop, bool nextLevel) const;
    float computeEquipInfo(const Piece* piece, equip::EquipPropType prop, unsigned level, unsigned refineLevel,
                           unsigned advance) const;
    // In percent.
    static float getRefineAdditionByLevel(unsigned refineLevel);
    float getTreasureRefineAdditionByLevel(const Piece* piece, equip::EquipPropType prop, unsigned refineLevel) const;
    float getEquipTreasureRefineGrow(unsigned refineLevel) const;
    // A treasure's two passive bonuses, as shares of the wearer's stat. Writes only those that apply.
    void computeEquipSkill(const Piece* piece, equip::EquipPropType& propA, float& valueA, equip::EquipPropType& propB,
                           float& valueB) const;

    // What the next enhance level costs in coins, in the enhance item, and for a treasure.
    unsigned getEquipEnhanceCost(const Piece* piece) const;
    unsigned getEquipEnhanceItemCost(const Piece* piece) const;
    unsigned getEquipTreasureEnhanceCost(const Piece* piece) const;

    // Refining.
    static unsigned getRefineMaxLevel() { return equip::RefineTable::kMaxLevel; }
    const equip::RefineTable& getRefineTable(equip::EquipType type) const {
        return type == equip::kEquipTypeTreasure ? m_treasureRefining : m_refining;
    }
    unsigned getEquipRefineExpByLevelGrade(unsigned level, int grade) const { return m_refining.step(level, grade); }
    unsigned getEquipRefineCurExp(unsigned exp, int grade) const { return m_refining.inside(exp, grade); }
    unsigned getRefineLevelByExpGrade(unsigned exp, int grade) const { return m_refining.level(exp, grade); }
    unsigned getEquipTreasureRefineExpByLevelGrade(unsigned level, int grade) const {
        return m_treasureRefining.step(level, grade);
    }
    unsigned getEquipTreasureRefineCurExp(unsigned exp, int grade) const {
        return m_treasureRefining.inside(exp, grade);
    }
    unsigned getTreasureRefineLevelByExpGrade(unsigned exp, int grade) const {
        return m_treasureRefining.level(exp, grade);
    }
    bool isRefineMaxLevel(equip::EquipType type, unsigned exp, int grade) const {
        return getRefineTable(type).isAtTop(exp, grade);
    }
    // Whether all the bag's refine items of its type would raise its level.
    bool getEquipRefineIsCanUpLevel(const Piece* piece) const;
    engine::Array* getEquipRefineItemInfoByType(equip::EquipType type) const;
    // kEquipTypeCount for an item that refines nothing.
    equip::EquipType getEquipTypeByItemId(unsigned itemId) const;
    bool getIsRefineItem(unsigned itemId) const { return findRefineItem(itemId); }
    unsigned getRefineValueById(unsigned itemId) const;

    // The materials of one advance step.
    engine::Array* getEquipedAdvances(unsigned recipeId, unsigned rank) const;

    // The pieces that may pass their growth on, and the level that a target receives.
    void getEquipListByTypeSmriti(equip::EquipType type, unsigned excludeId, engine::Array* out) const;
    unsigned getSmritiLv(const Piece* source, const Piece* target) const;
    // The last row when none names the level.
    equip::EquipSmritiItemInfo* findSmritiDataByForm(int grade, unsigned level) const;

    // Both ask before they give up a valuable piece.
    void sellEquip(Piece* piece);
    void decomposeEquip(engine::Array* pieces);
    void doSellEquip(unsigned id);
    void doDecomposeEquip(engine::Array* pieces);

private:
    equip::EquipRefineItemInfo* findRefineItem(unsigned itemId) const;
    void sellEquipCallBack(JsonView args, JsonView reply);

    DictionaryOf<equip::EquipColorConfig> m_grades;
    DictionaryOf<equip::EquipBaseInfo> m_bases;
    DictionaryOf<equip::EquipEhanceInfo> m_coinCosts;
    DictionaryOf<equip::EquipEhanceItemInfo> m_itemCosts;
    DictionaryOf<equip::EquipTreasureEhanceInfo> m_treasureCosts;
    ArrayOf<equip::EquipRefineItemInfo> m_refineItems;
    ArrayOf<equip::EquipSmritiItemInfo> m_smriti;
    equip::RefineTable m_refining, m_treasureRefining;
    ArrayOf<equip::EquipTreasureRefineGrowInfo> m_treasureGrowth;
    DictionaryOf<equip::EquipSkillInfo> m_skills;
    ArrayOf<equip::EquipAdvanceRecipe> m_recipes;

    OwnedGear<Piece> m_owned{*this, {kUpdateEquipList.c_str(), kUpdateEquipedList.c_str(), kUpdateEquipInfo.c_str()}};
};
