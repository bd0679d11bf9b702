#pragma once

#include "model/equip/EquipTables.h"

namespace equip {

// One owned piece, or the preview of one. Posts "update equipInfo".
class EquipCurInfo : public ValueObjcet {
public:
    static EquipCurInfo* create() { return engine::construct<EquipCurInfo>(); }
    // Null without a configuration.
    static EquipCurInfo* create(EquipBaseInfo* base);
    static EquipCurInfo* create(unsigned equipId);
    EquipCurInfo* clone() const { return engine::construct<EquipCurInfo>(*this); }

    // Takes the members that are present.
    void parse(JsonView json);

    unsigned getId() const { return m_id; }
    unsigned getEquipId() const { return m_equipId; }
    EquipBaseInfo* getBaseInfo() const { return m_base; }
    // The total refine experience.
    unsigned getExp() const { return m_exp; }
    void setExp(unsigned exp) { m_exp = exp; }
    unsigned getLevel() const { return m_level; }
    void setLevel(unsigned level) { m_level = level; }
    unsigned getRefineLevel() const { return m_refineLevel; }
    void setRefineLevel(unsigned level) { m_refineLevel = level; }
    unsigned getAdvance() const { return m_advance; }
    void setAdvance(unsigned advance) { m_advance = advance; }
    unsigned getGem() const { return m_gem; }
    // The id of the line-up position that wears it, in the slot of its type.
    unsigned getPid() const { return m_positionId; }
    unsigned getSlot() const { return m_base ? m_base->getEquipType() : kEquipTypeALL; }
    bool isEquiped() const { return m_positionId != 0; }
    // White without a configuration.
    EquipGrade getGrade() const { return m_base ? m_base->getEquipGrade() : kEquipGradeWhite; }

    bool checkLevelLimit() const;
    bool isCanEnhance() const { return !checkLevelLimit(); }
    bool isCanAutoEnhance() const;
    bool isCanRefine() const { return getGrade() > kEquipGradeGreen; }
    // Only a purple or better piece that has not been enhanced takes another's growth.
    bool isCanSmriti() const { return getGrade() >= kEquipGradePurple && m_level == 1; }
    unsigned AdvanceMaxLevel() const;
    bool isCanAdvance() const { return AdvanceMaxLevel() != 0; }

private:
    unsigned m_id = 0, m_equipId = 0, m_exp = 0, m_positionId = 0;
    std::uint16_t m_level = 1, m_refineLevel = 0, m_advance = 0;
    std::uint8_t m_gem = 0;
    RefPtr<EquipBaseInfo> m_base;
};

}  // namespace equip
