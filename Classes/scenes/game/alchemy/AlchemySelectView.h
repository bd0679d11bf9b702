#pragma once

#include "components/DLayer.h"
#include "model/formation/GearPickers.h"
#include "scenes/game/alchemy/AlchemyLook.h"
#include "scenes/game/common/SingleChoice.h"

class DButton;
class AlchemySelectViewCell;

// The owner of the rows of a pill picker, told when a row's check is tapped.
class AlchemyListTableDelegate {
public:
    virtual ~AlchemyListTableDelegate() = default;
    virtual void setSelectedCell(AlchemySelectViewCell* cell) = 0;
};

// A row of the pill pickers: the pill as the bag shows it, with a check.
class AlchemySelectViewCell : public alchemy::AlchemyRowLook {
public:
    AlchemySelectViewCell() { m_wornByPosition = true; }
    void setDelegate(AlchemyListTableDelegate* owner) { m_owner = owner; }
    void setSelected(bool selected);
    std::uint8_t getCellType() const { return m_cellType; }
    void setCellType(std::uint8_t type) { m_cellType = type; }

private:
    void bind(LayoutBinder& layout) override;
    const char* errorKey() const override { return "EquipInfoError"; }

    AlchemyListTableDelegate* m_owner = nullptr;
    std::uint8_t m_cellType = 0;
    RefPtr<engine::MenuItem> m_pSelectButton;
};

// Picks one pill from a list that the owner prepares; the confirm hands it, or null, to the owner.
class AlchemySelectView : public DLayer, public LayoutOwner, public AlchemyListTableDelegate {
public:
    static AlchemySelectView* create() { return engine::make<AlchemySelectView>(); }
    bool init();
    void setAlchemySelecteDelegate(AlchemySelecteDelegate* owner) { m_owner = owner; }
    AlchemySelecteDelegate* getAlchemySelecteDelegate() const { return m_owner; }
    // A new list starts with nothing chosen. The hero is the position's, for the owner's sake.
    void setAlchemyList(engine::Array* pills, unsigned warriorId);
    engine::Array* getAlchemyList() const { return m_list; }
    void setSelectedCell(AlchemySelectViewCell* cell) override;

    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(AlchemySelectViewCell* cell, unsigned index);
    void menuCallback();

    AlchemySelecteDelegate* m_owner = nullptr;
    RefPtr<engine::Array> m_list;
    SingleChoice m_choice;
    RefPtr<ListView<AlchemySelectViewCell>> m_table;
    RefPtr<engine::Node> m_pListContainer;
    RefPtr<DButton> m_pConfirmButton;
};
