/*
 * Fills in the pill side of the generic grade picker used for dissolving. The picker supplies the
 * lists, tints and pages for each grade, and the base class holds the choice. Each page fills its
 * rows with pills and makes itself their delegate, so that a tap on a row comes back to the page.
 * Confirm and cancel both report to the owner through selectedAlchemys.
 */
#include "scenes/game/alchemy/AlchemyMultiSelect.h"

#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"

using namespace alchemy;

namespace {

constexpr engine::Size kRow{640, 112};

}  // namespace

bool AlchemyMultiSelect::init() {
    m_model = models()->getAlchemyModel();
    // The range is a first grade and a count: kGrades grades, starting at green.
    return initPicker("ui/ccb/alchemy/alchemyDecomposeListSelect", m_model, kAlchemyGradeGreen, kGrades);
}

void AlchemyMultiSelect::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pAlchemyGrade", m_gradeTint);
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pCancelButton", m_pCancelButton);
    layout.member("m_pImageTips", m_pImageTips);
    for (unsigned grade = 0; grade < m_gradeWords.size(); ++grade)
        layout.member(kGradeWords[grade], m_gradeWords[grade]);
    layout.menu("selectCallback", &AlchemyMultiSelect::selectAllCallback);
}

void AlchemyMultiSelect::onEnter() {
    GradeMultiSelect::onEnter();
    observe(m_model, kUpdateAlchemyList, &AlchemyMultiSelect::alchemyListUpdate);
}

AlchemyMultiSelect::Page* AlchemyMultiSelect::createPage(int grade, engine::Size size) {
    AlchemyMultiSelectView* page = AlchemyMultiSelectView::create(AlchemyGrade(grade), size);
    // Creation gives null when the page's layout fails, and that null is passed on to the caller.
    if (page) page->setAlchemyMultiSelect(this);
    return page;
}

// Worn pills are never offered.
void AlchemyMultiSelect::fillList(int grade, ArrayOf<AlchemyCurInfo>& list) const {
    m_model->getAlchemyListByGradeIgnoreID(AlchemyGrade(grade), 0, list);
    // Filtered here, after the model's query, because the query selects by grade and takes no
    // account of wearing.
    list.removeIf([](AlchemyCurInfo* pill) { return pill->isEquiped(); });
}

void AlchemyMultiSelect::tintGrade(engine::Node* tint, int grade) const {
    tint->setColor(m_model->getAlchemyColorByGrade(grade));
}

void AlchemyMultiSelect::confirmCallback() {
    // Without an owner the choice goes nowhere.
    if (m_owner) m_owner->selectedAlchemys(chosen());
}

void AlchemyMultiSelect::cancelCallback() {
    if (m_owner) m_owner->selectedAlchemys(nullptr);
}

AlchemyMultiSelectView* AlchemyMultiSelectView::create(AlchemyGrade grade, engine::Size size) {
    auto* view = engine::construct<AlchemyMultiSelectView>();
    return view->initPage(grade, size, kRow, "ui/ccb/alchemy/alchemyListSelectCell") ? view : nullptr;
}

// Each visit starts at the top of the list.
void AlchemyMultiSelectView::onEnter() {
    GradePage::onEnter();
    updateAlchemyView();
    // Set after the reload, since the offset depends on the height of the rows then in the table.
    table()->setContentOffset(table()->minContainerOffset());
}

void AlchemyMultiSelectView::fill(AlchemySelectViewCell* cell, AlchemyCurInfo* pill) {
    cell->setAlchemyInfo(pill);
    cell->setDelegate(this);
}
