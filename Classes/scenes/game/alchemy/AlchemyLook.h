#pragma once

#include <string>

#include "components/ListView.h"
#include "model/alchemy/AlchemyEvents.h"
#include "model/alchemy/AlchemyInfo.h"

class EquipGradeName;
class EquipPropertyType;

namespace alchemy {

// "+%d" of a stat, with "%" for dodge, critical and block.
std::string statText(AlchemyPropType type, unsigned value);
// The pair hides for no stat; otherwise the icon and the value show.
void showStat(EquipPropertyType* icon, engine::Label* value, AlchemyPropType type, unsigned amount);
void fillName(EquipGradeName* name, const AlchemyCurInfo* pill);
// The name of the hero that stands on the pill's position, or "".
std::string wearerName(const AlchemyCurInfo* pill);
// Whether the line-up still has the position that the pill names.
bool hasPosition(const AlchemyCurInfo* pill);

// What a row of a pill shows in the lists: icon, grade, name, level, wearer and its two stats.
class AlchemyRowLook : public ListCell {
public:
    AlchemyCurInfo* getAlchemyInfo() const { return m_pill; }
    void setAlchemyInfo(AlchemyCurInfo* pill) { m_pill.watch(pill, kUpdateAlchemyInfo, &AlchemyRowLook::refresh); }

protected:
    void bind(LayoutBinder& layout) override;
    // The text key of the tip for a pill without a configuration.
    virtual const char* errorKey() const = 0;
    virtual void updateCellView() {}

    Watched<AlchemyCurInfo> m_pill{this};
    // The pickers mark every pill that names a position as worn; the bag only those whose position exists.
    bool m_wornByPosition = false;

private:
    void refresh();

    RefPtr<engine::Node> m_pContainer, m_pEquiped, m_pUnEquip;
    RefPtr<engine::Sprite> m_pGrade, m_pGradeBg;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pEquipedOn, m_pProperty, m_pProperty1;
    RefPtr<EquipPropertyType> m_pEquipPropertyType, m_pEquipPropertyType1;
};

}  // namespace alchemy
