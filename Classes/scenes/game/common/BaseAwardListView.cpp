/*
 * Shows awards in a list of three-icon rows. init stores the awards, has the subclass load its
 * layout, then puts the list in the container which that layout bound, so this order matters. The
 * row count is set on entering and whenever the awards are replaced, and fillRow supplies each
 * row's slice.
 */
#include "scenes/game/common/BaseAwardListView.h"

#include "model/drop/Drop.h"
#include "scenes/game/common/gui/AwardItemSmall.h"

namespace {

constexpr unsigned kPerRow = 3;

}  // namespace

void AwardListViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pItem1Node", m_pItem1Node);
    layout.member("m_pItem2Node", m_pItem2Node);
    layout.member("m_pItem3Node", m_pItem3Node);
}

void AwardListViewCell::setAwardItems(engine::Array* awards) {
    const ArrayOf<drop::Drop> shown(awards);
    // Compares the elements, since fillRow builds a new array on each call and the arrays
    // themselves would never match.
    if (m_pAwardItems && ArrayOf<drop::Drop>(m_pAwardItems).size() == shown.size()) {
        unsigned same = 0;
        while (same < shown.size() && ArrayOf<drop::Drop>(m_pAwardItems).at(same) == shown.at(same)) ++same;
        if (same == shown.size()) return;
    }
    m_pAwardItems = awards;
    unsigned index = 0;
    for (AwardItemSmall* icon : {m_pItem1Node.get(), m_pItem2Node.get(), m_pItem3Node.get()})
        icon->updateView(shown.at(index++));
}

bool BaseAwardListView::init(engine::Array* awards, const std::string& cellLayout, engine::Size rowSize) {
    m_pDropArray = awards;
    if (!DPopup::init(true) || !addChildrenBeforeList()) return false;
    m_pTableView =
        ListView<AwardListViewCell>::addTo(m_pContainer, rowSize, cellLayout, {this, &BaseAwardListView::fillRow});
    return true;
}

void BaseAwardListView::fillRow(AwardListViewCell* row, unsigned index) {
    const ArrayOf<engine::Object> row3;
    // The second test cuts the last row short: with 7 awards, row 2 takes only index 6.
    for (unsigned i = index * kPerRow; i < (index + 1) * kPerRow && i < m_pDropArray.size(); ++i)
        row3.add(m_pDropArray.at(i));
    row->setAwardItems(row3);
}

void BaseAwardListView::updateAwardListView() {
    // Rounds up: 7 awards give (7 + 2) / 3 = 3 rows, and 0 give none.
    if (m_pTableView) m_pTableView->setCount((m_pDropArray.size() + kPerRow - 1) / kPerRow);
}

void BaseAwardListView::onEnter() {
    updateAwardListView();
    DPopup::onEnter();
}
