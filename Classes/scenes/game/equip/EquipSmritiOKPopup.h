#pragma once

#include <array>

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "model/equip/EquipCurInfo.h"

class EquipGradeName;
class EquipPropertyType;

// The piece that a transfer of growth, or the last advance step, has made.
class EquipSmritiOKPopup : public DPopup, public LayoutOwner {
public:
    static EquipSmritiOKPopup* create() { return engine::make<EquipSmritiOKPopup>(); }
    bool init();
    void setEquip(equip::EquipCurInfo* piece);
    // Titles the popup as an advance.
    void isAdvance();

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pImg, m_pContainer, m_pEquipUpLevel, m_pEffectNode, m_pSmriti, m_pAdvance, m_prop, m_prop1;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    std::array<RefPtr<engine::Label>, 3> m_properties;
    std::array<RefPtr<EquipPropertyType>, 3> m_icons;
};
