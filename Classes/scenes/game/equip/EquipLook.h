#pragma once

#include <array>
#include "model/equip/EquipEvents.h"

#include "components/ListView.h"
#include "model/equip/EquipCurInfo.h"

class DButton;
class EquipGradeName;
class EquipPropertyType;

namespace equip {

// The colour of a grade, black without a row.
engine::Color3B gradeColour(int grade);
// The stat that a piece of this type shows first: attack, defence, hp, or force for a treasure.
EquipPropType mainStat(EquipType type);
// "+%d%s" of a stat, truncated.
std::string statText(float value, const char* suffix = "");
void fillName(EquipGradeName* name, const EquipCurInfo* piece);
// Why the piece cannot be enhanced, refined or advanced now, as a text key, or null when it can.
const char* enhanceRefusal(const EquipCurInfo& piece);
const char* refineRefusal(const EquipCurInfo& piece);
const char* advanceRefusal(const EquipCurInfo& piece);

// The stat rows of a piece: one for weapons, armour and ornaments, three for treasures (the first of attack, defence
// and hp; the first of speed and the rates; force).
struct StatRows {
    RefPtr<engine::Label> main;
    RefPtr<EquipPropertyType> mainIcon;
    std::array<RefPtr<engine::Label>, 3> rows;
    std::array<RefPtr<EquipPropertyType>, 3> icons;

    void bind(LayoutBinder& layout);
    void show(const EquipCurInfo* piece);
};

// A treasure's first two passive skills, each marked active from the refine level that unlocks it, or else with
// that level. The rows are emptied first, so that a reused view never keeps another piece's skills.
struct SkillRows {
    struct Row {
        RefPtr<engine::Label> name, desc;
        RefPtr<engine::Node> active, levelText, level;
    };
    std::array<Row, 2> rows;

    void bind(LayoutBinder& layout);
    void show(const EquipCurInfo* piece, unsigned refineLevel);
};

// What a row of a piece shows in the lists: icon, name, level, badges, wearer and stats.
class EquipRowLook : public ListCell {
public:
    equip::EquipCurInfo* getEquipInfo() const { return m_piece; }
    void setEquipInfo(EquipCurInfo* piece) { m_piece.watch(piece, kUpdateEquipInfo, &EquipRowLook::updateCellView); }

protected:
    void bind(LayoutBinder& layout) override;
    virtual void updateCellView();

    Watched<EquipCurInfo> m_piece{this};
    // The pickers mark every piece that names a position as worn; the Armoury only those that a hero wears.
    bool m_wornByPosition = false;
    RefPtr<engine::Node> m_pContainer, m_pEquipUpLevel, m_pCurUpLevel, m_pEquiped, m_pUnEquip;
    RefPtr<engine::Node> m_pEquipProperty, m_pTreasureProperty;
    RefPtr<engine::Sprite> m_pGrade, m_pGradeBg;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pEquipedOn;
    StatRows m_stats;
};

}  // namespace equip
