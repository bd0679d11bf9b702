#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/DTabView.h"
#include "scenes/game/common/EquipMultiSelect.h"
#include "scenes/game/gundam/GundamSelectListView.h"

class GundamModel;
class GundamMultiDecomposeView;

// One grade's page of the batch decompose.
class GundamMultiSelectView : public DLayer {
public:
    static GundamMultiSelectView* create(gundam::GUNDAM_GRADE grade, engine::Size size);
    gundam::GUNDAM_GRADE getGundamGrade() const { return m_grade; }
    void setGundamMultiDecomposeView(GundamMultiDecomposeView* owner) { m_owner = owner; }
    void updateGundamView();
    void cellSelected(GundamSelectCell* cell);

private:
    bool init(gundam::GUNDAM_GRADE grade, engine::Size size);
    void fillCell(GundamSelectCell* cell, unsigned index);

    gundam::GUNDAM_GRADE m_grade = gundam::GRADE_TWO;
    GundamMultiDecomposeView* m_owner = nullptr;
    RefPtr<ListView<GundamSelectCell>> m_table;
};

// Breaks down many spare gundams at once: the free ones of a grade, blue to orange, marked one by one or all.
class GundamMultiDecomposeView : public DLayer, public LayoutOwner, public DTabViewDelegate {
public:
    static constexpr unsigned kGrades = 3;

    static GundamMultiDecomposeView* create() { return engine::make<GundamMultiDecomposeView>(); }
    bool init();
    // Null for a grade without a tab.
    const ArrayOf<gundam::GundamInfo>* getGundamListByGrade(int grade) const;
    bool isGundamSelected(const gundam::GundamInfo* gundam) const { return m_choice.isSelected(gundam); }
    void selectGundam(gundam::GundamInfo* gundam);
    bool isSelectAll() const { return m_choice.isAll(currentList()); }
    void updateGundamList();
    void gundamListUpdate();
    void updateSelectAll();
    void updateTips();

    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    const ArrayOf<gundam::GundamInfo>* currentList() const;
    GundamMultiSelectView* currentPage() const;
    void selectAllCallback();
    void confirmCallback();
    void confirmDecompose();

    GundamModel* m_model = nullptr;
    GradeChoice<gundam::GundamInfo> m_choice;
    std::array<ArrayOf<gundam::GundamInfo>, kGrades> m_lists;
    std::array<RefPtr<GundamMultiSelectView>, kGrades> m_pages;
    RefPtr<DTabView> m_tabs;
    RefPtr<engine::Node> m_pContainer, m_pEquipGrade, m_pImageTips, m_pImageTipsGreen;
    std::array<RefPtr<engine::Node>, kGrades> m_gradeWords;
    RefPtr<engine::MenuItem> m_pSelectButton;
    RefPtr<DButton> m_pConfirmButton, m_pCancelButton;
};
