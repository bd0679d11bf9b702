#pragma once

namespace equip {
class EquipCurInfo;
}
namespace alchemy {
class AlchemyCurInfo;
}

// The owner of the single-piece equipment picker: the chosen piece, or null.
class EquipSelecteDelegate {
public:
    virtual ~EquipSelecteDelegate() = default;
    virtual void selectedEquip(equip::EquipCurInfo* piece) = 0;
};

// The owner of the pill picker: the chosen pill, or null.
class AlchemySelecteDelegate {
public:
    virtual ~AlchemySelecteDelegate() = default;
    virtual void selectedAlchemy(alchemy::AlchemyCurInfo* pill) = 0;
};
