#pragma once

#include "components/DLayer.h"
#include "model/formation/GearPickers.h"
#include "scenes/game/common/SingleChoice.h"
#include "scenes/game/equip/EquipLook.h"

// A row of the equipment pickers: the piece as the Armoury shows it, a check, and a mark for a fate it completes.
class EquipSelectViewCell : public equip::EquipRowLook {
public:
    EquipSelectViewCell() { m_wornByPosition = true; }
    // The row and its tick box, which lies over the row, both choose.
    void setOnSelect(Callback<> onSelect);
    void setSelected(bool selected);
    void setFate(bool fate);

private:
    void bind(LayoutBinder& layout) override;

    Callback<> m_onSelect;
    RefPtr<engine::MenuItem> m_pSelectButton;
    RefPtr<engine::Node> m_pFateMark;
};

// Picks one piece from a list that the owner prepares; the confirm hands it, or null, to the owner.
class EquipSelectView : public DLayer, public LayoutOwner {
public:
    static EquipSelectView* create() { return engine::make<EquipSelectView>(); }
    bool init();
    void setEquipSelecteDelegate(EquipSelecteDelegate* owner) { m_owner = owner; }
    EquipSelecteDelegate* getEquipSelecteDelegate() const { return m_owner; }
    // With a hero, the pieces that complete one of its fates are marked.
    void setEquipList(engine::Array* pieces, unsigned warriorId);
    engine::Array* getEquipList() const { return m_list; }
    // Whether confirming no piece does something for the owner (clears its choice); else Confirm looks shut until a
    // piece is chosen. Set before the list.
    void setConfirmsNone(bool confirmsNone) { m_confirmsNone = confirmsNone; }

    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(EquipSelectViewCell* cell, unsigned index);
    void updateConfirm();
    void onConfirm();

    EquipSelecteDelegate* m_owner = nullptr;
    RefPtr<engine::Array> m_list;
    std::vector<bool> m_fates;
    SingleChoice m_choice;
    bool m_confirmsNone = false;
    RefPtr<ListView<EquipSelectViewCell>> m_table;
    RefPtr<engine::Node> m_pListContainer;
    RefPtr<DButton> m_pConfirmButton;
};
