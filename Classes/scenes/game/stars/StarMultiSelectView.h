/*
 * Lists the stars of one grade and keeps the choice in m_choice rather than in the rows, which the
 * table may reuse for other stars. Rows report a tap through setSelectedCell, and the choice is
 * then read back with isStarSelected and isSelectAll.
 */
#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "components/gui/DButton.h"
#include "scenes/game/common/GradeChoice.h"
#include "scenes/game/stars/StarSelectView.h"

// Chooses stars in the bag of one grade, blue to red, one by one or all at once, for scattering.
class StarMultiSelectView : public DLayer, public LayoutOwner, public StarListTableDelegate {
public:
    static StarMultiSelectView* create() { return engine::make<StarMultiSelectView>(); }
    bool init();

    void btnCallBack(stars::StarGrade grade);
    stars::StarGrade getGrade() const { return m_grade; }
    void upData();
    void setSelectedCell(StarSelectViewCell* cell) override;
    // Judged against the whole listed grade, so the answer depends on what m_list holds at the
    // time.
    bool isSelectAll() const { return m_choice.isAll(&m_list); }
    // A null star counts as not chosen, so callers need no check of their own.
    bool isStarSelected(const stars::StarCurInfo* star) const { return star && m_choice.isSelected(star); }
    void updateSelectAll();
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(StarSelectViewCell* cell, unsigned index);
    void selectAllCallback();
    void confirmButtonCallBack();
    void cancelButtonCallBack();

    stars::StarGrade m_grade = stars::kStarGradeBlue;
    ArrayOf<stars::StarCurInfo> m_list;
    // Asked about stars by pointer, not by row number.
    GradeChoice<stars::StarCurInfo> m_choice;
    RefPtr<ListView<StarSelectViewCell>> m_table;
    RefPtr<DButton> m_pCancelButton, m_pConfirmButton;
    RefPtr<engine::Node> m_pContainer, m_pStarGrade, m_pImageTips;
    // Of the listed grade, green to red.
    std::array<RefPtr<engine::Node>, 4> m_gradeTips;
    // Blue, purple and red.
    std::array<RefPtr<engine::MenuItem>, 3> m_gradeButtons;
    RefPtr<engine::MenuItem> m_pSelectButton;
};
