#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/DTabView.h"
#include "scenes/game/alchemy/AlchemySelectView.h"
#include "scenes/game/common/GradeChoice.h"

class AlchemyModel;

// The owner of the dissolve picker: the chosen pills on confirm, null on cancel.
class AlchemyMultiSelecteDelegate {
public:
    virtual ~AlchemyMultiSelecteDelegate() = default;
    virtual void selectedAlchemys(engine::Array* pills) = 0;
};

class AlchemyMultiSelect;

// One grade's page of the dissolve picker.
class AlchemyMultiSelectView : public DLayer, public AlchemyListTableDelegate {
public:
    static AlchemyMultiSelectView* create(alchemy::AlchemyGrade grade, engine::Size size);
    void setAlchemyMultiSelect(AlchemyMultiSelect* picker) { m_picker = picker; }
    alchemy::AlchemyGrade getAlchemyGrade() const { return m_grade; }
    void setAlchemyGrade(alchemy::AlchemyGrade grade) { m_grade = grade; }
    void updateAlchemyView();
    void setSelectedCell(AlchemySelectViewCell* cell) override;

    void onEnter() override;

private:
    bool init(alchemy::AlchemyGrade grade, engine::Size size);
    void fillCell(AlchemySelectViewCell* cell, unsigned index);

    alchemy::AlchemyGrade m_grade = alchemy::kAlchemyGradeGreen;
    AlchemyMultiSelect* m_picker = nullptr;
    RefPtr<ListView<AlchemySelectViewCell>> m_table;
};

// Chooses unworn pills of one grade, green to orange, one by one or all at once, for dissolving.
class AlchemyMultiSelect : public DLayer, public LayoutOwner, public DTabViewDelegate {
public:
    static constexpr unsigned kGrades = 4;

    static AlchemyMultiSelect* create() { return engine::make<AlchemyMultiSelect>(); }
    bool init();
    void setAlchemyMultiSelecteDelegate(AlchemyMultiSelecteDelegate* owner) { m_owner = owner; }
    AlchemyMultiSelecteDelegate* getAlchemyMultiSelecteDelegate() const { return m_owner; }

    bool isAlchemySelected(const alchemy::AlchemyCurInfo* pill) const { return m_choice.isSelected(pill); }
    void selectAlchemy(alchemy::AlchemyCurInfo* pill);
    void unselectAlchemy(alchemy::AlchemyCurInfo* pill);
    // Null for a grade without a tab.
    const ArrayOf<alchemy::AlchemyCurInfo>* getAlchemyListByGrade(int grade) const;
    bool isSelectAll() const { return m_choice.isAll(currentList()); }
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }
    void updateSelectAll();
    void updateTips();
    void updateAlchemyList();
    void alchemyListUpdate();

    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    const ArrayOf<alchemy::AlchemyCurInfo>* currentList() const;
    AlchemyMultiSelectView* currentPage() const;
    void selectAllCallback();

    AlchemyMultiSelecteDelegate* m_owner = nullptr;
    AlchemyModel* m_model = nullptr;
    GradeChoice<alchemy::AlchemyCurInfo> m_choice;
    std::array<ArrayOf<alchemy::AlchemyCurInfo>, kGrades> m_lists;
    std::array<RefPtr<AlchemyMultiSelectView>, kGrades> m_pages;
    RefPtr<DTabView> m_tabs;
    RefPtr<engine::Node> m_pContainer, m_pAlchemyGrade, m_pImageTips;
    std::array<RefPtr<engine::Node>, kGrades> m_gradeWords;
    RefPtr<engine::MenuItem> m_pSelectButton;
    RefPtr<DButton> m_pConfirmButton, m_pCancelButton;
};
