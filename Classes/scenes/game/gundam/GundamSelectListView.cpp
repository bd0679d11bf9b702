/*
 * Lists the gundams that can go into one line-up position, lets the player mark one and passes it
 * on when confirmed. updateView fetches the list by position id, fillCell fills a row and ties its
 * tap to cellSelected, and cellSelected moves the mark and reloads. The mark lives in the view as
 * a row number, so rows can be refilled freely. The position id must be set before the view
 * enters, as onEnter does the first fetch.
 */
#include "scenes/game/gundam/GundamSelectListView.h"

#include <fmt/format.h>

#include "components/DMessageBox.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/gundam/GundamModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "scenes/game/common/gui/Holder.h"

using namespace gundam;

void GundamSelectCell::bind(LayoutBinder& layout) {
    layout.member("m_pSprGrade", m_pSprGrade);
    layout.member("m_pBtnView", m_pBtnView);
    layout.member("m_pNodeIcon", m_pNodeIcon);
    layout.member("m_pNodeEquiped", m_pNodeEquiped);
    layout.member("m_pTTFWarrior", m_pTTFWarrior);
    layout.member("m_pNodeUnequiped", m_pNodeUnequiped);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pDBtnSelect", m_pDBtnSelect);
    layout.member("m_pInFormation", m_pInFormation);
    // Looks up m_onSelect at the time of the tap, because the layout is bound before fillCell
    // hands the row its callback.
    layout.menu("onSelectClick", {this, [this] {
                                      if (m_onSelect) m_onSelect();
                                  }});
}

void GundamSelectCell::setData(GundamInfo* gundam) {
    m_gundam = gundam;
    const GundamBaseInfo* base = gundam ? gundam->getBaseInfo() : nullptr;
    const GundamGradeInfo* grade = base ? base->getGradeInfo() : nullptr;
    // A gundam of an unknown kind shows an empty row.
    setVisible(base != nullptr);
    if (!base) return;
    if (grade) {
        m_pSprGrade->setColor(grade->getColor());
        m_pGrade->setColor(grade->getColor());
    }
    fillHolder(m_pNodeIcon, resources()->getGundamIcon50PForList(base->getResId()));
    // A position id of 0 means that no position carries the gundam. The two nodes are opposites,
    // so one of them shows.
    m_pNodeEquiped->setVisible(gundam->getFid() != 0);
    m_pNodeUnequiped->setVisible(!m_pNodeEquiped->isVisible());
    m_pInFormation->setVisible(gundam->getIsFormation());
    if (const warrior::WarriorCurInfo* warrior = gundam->getEquipedWarrior())
        m_pTTFWarrior->setString(warrior->getBaseInfo()->getWarriorName());
    m_pLevel->setString(fmt::format("{}", gundam->getLevel()));
    m_pTTFName->setString(base->getGName());
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(gundam->getUpLevel())));
}

// The mark is a picture only; the row's own item takes the taps, so a marked row can be unmarked.
void GundamSelectCell::setSelected(bool selected) {
    engine::MenuItemImage* mark = m_pDBtnSelect->getButton();
    mark->setEnabled(!selected);
    selected ? mark->selected() : mark->unselected();
}

bool GundamSelectListView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundamListSelect")) return false;
    // The table goes into m_pContainer, which exists only once the layout has been added.
    m_table = ListView<GundamSelectCell>::addTo(m_pContainer, kRow, "ui/ccb/gundam/gundamListSelectCell",
                                                {this, &GundamSelectListView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pDBtnBack->getButton()->setCallback({this, &GundamSelectListView::callBackBack});
    m_pDBtnConfirm->getButton()->setCallback({this, &GundamSelectListView::callBackConfirm});
    return true;
}

void GundamSelectListView::bind(LayoutBinder& layout) {
    layout.member("m_pDBtnBack", m_pDBtnBack);
    layout.member("m_pDBtnConfirm", m_pDBtnConfirm);
    layout.member("m_pContainer", m_pContainer);
}

void GundamSelectListView::onEnter() {
    DLayer::onEnter();
    updateView();
}

void GundamSelectListView::updateView() {
    m_gundams.clear();
    models()->getGundamModel()->getGundamsWithoutFid(m_formationId, m_gundams);
    // Drops a mark that fell off the end: with row 4 marked and four gundams left, rows 0 to 3,
    // nothing is marked.
    if (m_selected >= int(m_gundams.size())) m_selected = -1;
    m_table->setCount(m_gundams.size());
}

void GundamSelectListView::fillCell(GundamSelectCell* cell, unsigned index) {
    cell->setData(m_gundams.at(index));
    cell->setSelected(int(index) == m_selected);
    // Captures the cell and not the index, since a cell may be refilled for another row;
    // cellSelected asks the cell for its row when tapped.
    cell->setOnSelect({this, [this, cell] { cellSelected(cell); }});
}

void GundamSelectListView::cellSelected(GundamSelectCell* cell) {
    const int row = int(cell->getIdx());
    // With nothing marked, a tap on row 2 marks it, a second tap clears it to -1, and a tap on row
    // 5 instead moves the mark there. The reload then redraws the old row as well as the new.
    m_selected = m_selected == row ? -1 : row;
    m_table->reloadData();
}

void GundamSelectListView::callBackBack() { removeFromParent(); }

void GundamSelectListView::callBackConfirm() {
    // Confirming with no mark closes the picker and changes nothing.
    if (m_selected < 0) return removeFromParent();
    const GundamInfo* current = models()->getGundamModel()->getGundamByFid(m_formationId);
    // The condition looks at the gundam that would be replaced, not at the one picked. An empty
    // position gives null and so a false condition.
    prompts::confirmIf(current && current->getIsFormation(), "ConfirmGundamUnInfor",
                       {this, &GundamSelectListView::confirmToChange});
}

void GundamSelectListView::confirmToChange() {
    if (!m_delegate) return removeFromParent();
    // The range is checked again, because the list can be fetched anew between the question and
    // its answer.
    if (m_selected >= 0 && unsigned(m_selected) < m_gundams.size())
        m_delegate->gundamSelected(this, m_gundams.at(unsigned(m_selected)));
}
