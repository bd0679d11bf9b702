#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/DTabView.h"
#include "scenes/game/common/EquipSelectView.h"
#include "scenes/game/common/GradeChoice.h"

class EquipModel;

// The owner of the decompose picker: the chosen pieces on confirm, null on cancel.
class EquipMultiSelecteDelegate {
public:
    virtual ~EquipMultiSelecteDelegate() = default;
    virtual void selectedEquips(engine::Array* pieces) = 0;
};

class EquipMultiSelect;

// One grade's page of the decompose picker.
class EquipMultiSelectView : public DLayer {
public:
    static EquipMultiSelectView* create(equip::EquipGrade grade, engine::Size size);
    void setEquipMultiSelect(EquipMultiSelect* picker) { m_picker = picker; }
    equip::EquipGrade getEquipGrade() const { return m_grade; }
    void updateEquipView();

    void onEnter() override;

private:
    bool init(equip::EquipGrade grade, engine::Size size);
    void fillCell(EquipSelectViewCell* cell, unsigned index);

    equip::EquipGrade m_grade = equip::kEquipGradeGreen;
    EquipMultiSelect* m_picker = nullptr;
    RefPtr<ListView<EquipSelectViewCell>> m_table;
};

// Chooses unworn pieces of one grade, green to orange, one by one or all at once, for breaking down.
class EquipMultiSelect : public DLayer, public LayoutOwner, public DTabViewDelegate {
public:
    static constexpr unsigned kGrades = 4;

    static EquipMultiSelect* create() { return engine::make<EquipMultiSelect>(); }
    bool init();
    void setEquipMultiSelecteDelegate(EquipMultiSelecteDelegate* owner) { m_owner = owner; }
    EquipMultiSelecteDelegate* getEquipMultiSelecteDelegate() const { return m_owner; }

    bool isEquipSelected(const equip::EquipCurInfo* piece) const { return m_choice.isSelected(piece); }
    void selectEquip(equip::EquipCurInfo* piece);
    void unselectEquip(equip::EquipCurInfo* piece);
    // Null for a grade without a tab.
    const ArrayOf<equip::EquipCurInfo>* getEquipListByGrade(int grade) const;
    bool isSelectAll() const { return m_choice.isAll(currentList()); }
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }
    void updateSelectAll();
    void updateTips();
    void updateEquipList();
    void equipListUpdate();

    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    const ArrayOf<equip::EquipCurInfo>* currentList() const;
    EquipMultiSelectView* currentPage() const;
    void onSelectAll();

    EquipMultiSelecteDelegate* m_owner = nullptr;
    EquipModel* m_model = nullptr;
    GradeChoice<equip::EquipCurInfo> m_choice;
    std::array<ArrayOf<equip::EquipCurInfo>, kGrades> m_lists;
    std::array<RefPtr<EquipMultiSelectView>, kGrades> m_pages;
    RefPtr<DTabView> m_tabs;
    RefPtr<engine::Node> m_pContainer, m_pEquipGrade, m_pImageTips;
    std::array<RefPtr<engine::Node>, kGrades> m_gradeWords;
    RefPtr<engine::MenuItem> m_pSelectButton;
    RefPtr<DButton> m_pConfirmButton, m_pCancelButton;
};
