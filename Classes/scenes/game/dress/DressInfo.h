#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/equip/EquipTables.h"

class DButton;
class EquipPropertyType;
class InventoryDelegate;
class MallDelegate;
namespace avatar {
class AvatarBaseInfo;
}

// One bonus of a dress, as its rows show it.
struct DressBonus {
    equip::EquipPropType type;
    std::string text;
};
// Attack, defence and hit points as ratios, then speed, dodge, critical and block: those that a dress gives.
std::vector<DressBonus> dressBonuses(const avatar::AvatarBaseInfo* dress);
// Fills the two bonus rows with the first two bonuses; a row without one is hidden.
void showDressBonuses(const avatar::AvatarBaseInfo* dress, engine::Node* groups[2], EquipPropertyType* icons[2],
                      engine::Label* values[2]);

// One dress: its portrait, its hero, its description and its first two bonuses. The shop and the script container
// open it.
class DressInfo : public DLayer, public LayoutOwner {
public:
    static DressInfo* create() { return engine::make<DressInfo>(); }
    bool init();
    void setDressId(unsigned id);

    WeakRef<MallDelegate> m_mall;
    WeakRef<InventoryDelegate> m_container;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void closeCallBack();

    unsigned m_dressId = 0;
    RefPtr<engine::Node> m_pContainer, m_pPropertyGroup, m_pPropertyGroup1;
    RefPtr<engine::Label> m_pName, m_pName1, m_pDesc, m_pProperty, m_pProperty1;
    RefPtr<DButton> m_pButton;
    RefPtr<EquipPropertyType> m_pEquipPropertyType, m_pEquipPropertyType1;
};
