#pragma once

#include <array>

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/alchemy/AlchemyInfo.h"
#include "model/equip/EquipTables.h"

// The icon of one stat beside its value: attack, defence, hp, speed, dodge, critical, block or force.
class EquipPropertyType : public engine::Node, public LayoutOwner {
public:
    static EquipPropertyType* create() { return engine::make<EquipPropertyType>(); }

    // Another value hides every icon.
    void setEquipType(equip::EquipPropType type);
    // Pills use the first seven; the force icon keeps its state.
    void setAlchemyType(alchemy::AlchemyPropType type);

private:
    void bind(LayoutBinder& layout) override;
    void show(int type, std::size_t count);

    std::array<RefPtr<engine::Sprite>, equip::kEquipPropTotal> m_icons;
};
