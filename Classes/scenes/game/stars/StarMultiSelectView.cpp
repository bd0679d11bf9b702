/*
 * Lets the player pick several stars of one grade and sends them to be scattered. upData() is the
 * centre: a grade button or a model notification leads to it, and it rebuilds the list, drops the
 * choice and redraws the controls. Taps on rows or on select-all change only m_choice and then
 * reload the table, whose cells read their mark back from it.
 */
#include "scenes/game/stars/StarMultiSelectView.h"

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"

using namespace stars;

namespace {

constexpr engine::Size kRow{640, 112};

StarsModel* model() { return models()->getStarsModel(); }

}  // namespace

bool StarMultiSelectView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/constellation/constellationDecompositionListSelect")) return false;
    m_table = ListView<StarSelectViewCell>::addTo(
        m_pContainer, kRow, "ui/ccb/constellation/constellationListSelectCell", {this, &StarMultiSelectView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pCancelButton->getButton()->setCallback({this, &StarMultiSelectView::cancelButtonCallBack});
    m_pConfirmButton->getButton()->setCallback({this, &StarMultiSelectView::confirmButtonCallBack});
    // Button i filters by grades[i], and upData() relies on the same order when it works out which
    // button to disable.
    const StarGrade grades[] = {kStarGradeBlue, kStarGradePurple, kStarGradeRed};
    for (unsigned i = 0; i < m_gradeButtons.size(); ++i)
        m_gradeButtons[i]->setCallback({this, [this, grade = grades[i]] { btnCallBack(grade); }});
    return true;
}

void StarMultiSelectView::bind(LayoutBinder& layout) {
    layout.member("m_pCancelButton", m_pCancelButton);
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSelectButton", m_pSelectButton);
    // The names start at 2, so m_gradeButtons[0] is "m_pBtn2", the blue one.
    layout.members("m_pBtn{}", m_gradeButtons, 2);
    layout.member("m_pStarGrade", m_pStarGrade);
    layout.member("m_pImageTips", m_pImageTips);
    layout.member("m_pImageTipsGreen", m_gradeTips[0]);
    layout.member("m_pImageTipsBlue", m_gradeTips[1]);
    layout.member("m_pImageTipsPurple", m_gradeTips[2]);
    layout.member("m_pImageTipsOrange", m_gradeTips[3]);
    layout.menu("selectCallback", &StarMultiSelectView::selectAllCallback);
}

void StarMultiSelectView::onEnter() {
    DLayer::onEnter();
    observe(model(), kStarListUpdate, &StarMultiSelectView::upData);
    observe(model(), kStarBagUpdate, &StarMultiSelectView::upData);
    // Asked for only after both observers are in place, so that an update which the request brings
    // about is heard.
    model()->getStars();
}

void StarMultiSelectView::onExit() {
    // The same view may be shown again, so it leaves with no choice and with blue as the grade.
    m_list.clear();
    m_choice.clear();
    m_pSelectButton->unselected();
    m_grade = kStarGradeBlue;
    DLayer::onExit();
}

void StarMultiSelectView::btnCallBack(StarGrade grade) {
    m_grade = grade;
    upData();
}

void StarMultiSelectView::upData() {
    m_list.clear();
    // The choice refers to stars of the old list, which may be gone or of another grade after this
    // refresh.
    m_choice.clear();
    m_pStarGrade->setColor(model()->getStarColorByGrade(m_grade));
    model()->getSellStars(m_list, m_grade);
    updateSelectAll();
    m_table->setCount(m_list.size());
    // Done after setCount(), because the offset depends on how many rows there are.
    m_table->setContentOffset(m_table->minContainerOffset());
    m_pImageTips->setVisible(m_list.empty());
    // Tip 0 belongs to green and each following tip to the next grade up, so one tip matches the
    // chosen grade.
    for (unsigned i = 0; i < m_gradeTips.size(); ++i) m_gradeTips[i]->setVisible(int(i) + kStarGradeGreen == m_grade);
    for (unsigned i = 0; i < m_gradeButtons.size(); ++i)
        m_gradeButtons[i]->setEnabled(int(i) + kStarGradeBlue != m_grade);
}

void StarMultiSelectView::fillCell(StarSelectViewCell* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setData(m_list.at(index));
    // The mark is set on every fill, because a cell reused for another star would otherwise keep
    // the old one.
    cell->setSelected(isStarSelected(m_list.at(index)));
}

void StarMultiSelectView::setSelectedCell(StarSelectViewCell* cell) {
    StarCurInfo* star = cell->getData();
    m_choice.toggle(star);
    updateSelectAll();
    // Runs fillCell() again for the rows in view, which is what makes the changed mark appear.
    m_table->reloadData();
}

void StarMultiSelectView::selectAllCallback() {
    m_choice.toggleAll(&m_list);
    m_table->reloadData();
    updateSelectAll();
}

// Scattering looks ready once some star is chosen.
void StarMultiSelectView::updateSelectAll() {
    // Called after each change of the list or the choice, so that the select-all mark and the
    // confirm button agree with m_choice.
    m_choice.showOn(m_pSelectButton, &m_list);
    m_pConfirmButton->getButton()->setReady(!m_choice.isEmpty());
}

// The choice isn't cleared here; upData() empties it when the model announces a changed list or
// bag.
void StarMultiSelectView::confirmButtonCallBack() { model()->starDecompose(m_choice.chosen()); }

// Leaving the stage runs onExit(), which discards the choice without sending it.
void StarMultiSelectView::cancelButtonCallBack() { removeFromParent(); }
