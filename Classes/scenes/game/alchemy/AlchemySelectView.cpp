/*
 * Shows a prepared list of pills and lets one be chosen. A tap on a row goes from the cell to
 * setSelectedCell, which changes the choice and reloads the table, and fillCell then draws the
 * checks anew. Confirm passes the chosen pill to the owner, while the way back only removes the
 * view. The choice is an index into the list, so the two are reset together.
 */
#include "scenes/game/alchemy/AlchemySelectView.h"

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"

using namespace alchemy;

namespace {

constexpr engine::Size kRow{640, 112};

}  // namespace

void AlchemySelectViewCell::bind(LayoutBinder& layout) {
    // The base ties the shared labels and icons that its refresh writes to, so it cannot be left
    // out.
    AlchemyRowLook::bind(layout);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.menu("onSelectClick", {this, [this] {
                                      if (m_owner) m_owner->setSelectedCell(this);
                                  }});
}

void AlchemySelectViewCell::setSelected(bool selected) {
    selected ? m_pSelectButton->selected() : m_pSelectButton->unselected();
}

bool AlchemySelectView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/alchemy/alchemyListSelect")) return false;
    m_pConfirmButton->getButton()->setCallback({this, &AlchemySelectView::menuCallback});
    m_table = ListView<AlchemySelectViewCell>::addTo(m_pListContainer, kRow, "ui/ccb/alchemy/alchemyListSelectCell",
                                                     {this, &AlchemySelectView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    return true;
}

void AlchemySelectView::bind(LayoutBinder& layout) {
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pListContainer", m_pListContainer);
    // The way back keeps the pill worn, as the back key does.
    layout.menu("onBack", {this, [this] { removeFromParent(); }});
}

void AlchemySelectView::setAlchemyList(engine::Array* pills, unsigned) {
    m_list = pills;
    // An index chosen in the old list would point to a different pill in the new one.
    m_choice.clear();
    m_table->setCount(pills ? pills->count() : 0);
    m_table->setContentOffset(m_table->minContainerOffset());
}

void AlchemySelectView::fillCell(AlchemySelectViewCell* cell, unsigned index) {
    // Written for unchosen rows too, because a reused cell still carries the check of its last
    // row.
    cell->setSelected(m_choice.isChosen(index));
    cell->setAlchemyInfo(ArrayOf<AlchemyCurInfo>(m_list).at(index));
    cell->setDelegate(this);
}

void AlchemySelectView::setSelectedCell(AlchemySelectViewCell* cell) {
    m_choice.toggle(cell->getIdx());
    // All rows are redrawn, so that the row chosen before loses its check.
    m_table->reloadData();
}

void AlchemySelectView::menuCallback() {
    if (m_owner) m_owner->selectedAlchemy(m_choice.from<AlchemyCurInfo>(m_list));
}

void AlchemySelectView::onExit() {
    // Lets go of the pills while the view is off the stage; setAlchemyList has to supply them
    // again.
    m_list.reset();
    m_choice.clear();
    DLayer::onExit();
}
