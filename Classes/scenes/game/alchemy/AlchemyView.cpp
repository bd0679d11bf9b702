/*
 * Shows the owned pills as a list in which a touched row opens to uncover its buttons. The model's
 * update event leads to updateAlchemyView, which sets the row count, and fillCell then binds a
 * cell to the pill at its index. Both fillCell and the size callback read m_expanded, so that one
 * index decides which row is tall and shows its buttons. Taps end either in the delegate, which
 * opens another view, or in the model, which dissolves the pill.
 */
#include "scenes/game/alchemy/AlchemyView.h"

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/alchemy/AlchemyModel.h"
#include "scenes/game/common/OpenRow.h"
#include "utils/Lang.h"

using namespace alchemy;

namespace {

constexpr engine::Size kRow{640, 112}, kOpenRow{640, 215};

}  // namespace

void AlchemyViewCell::bind(LayoutBinder& layout) {
    AlchemyRowLook::bind(layout);
    layout.member("m_pInfoContainer", m_pInfoContainer);
    layout.member("m_pExtNode", m_pExtNode);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pSellButton", m_pSellButton);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.menu("viewCallBack", {this, [this] {
                                     if (m_delegate && m_pill) m_delegate->showInfoView(kAlchemyInfo, m_pill, nullptr);
                                 }});
}

void AlchemyViewCell::setDelegate(AlchemyDelegate* delegate) {
    m_delegate = delegate;
    m_pEnhanceButton->getButton()->setCallback({this, &AlchemyViewCell::enhanceCallBack});
    m_pSellButton->getButton()->setCallback({this, &AlchemyViewCell::sellCallBack});
}

void AlchemyViewCell::adjust(CellStatus status) {
    // The row's origin is at its bottom, so an open row lifts the pill part by 215 - 112 = 103,
    // which keeps it at the top and leaves the space below it for the buttons.
    m_pInfoContainer->setPositionY(status == kExpanded ? kOpenRow.height - kRow.height : 0);
    m_pExtNode->setVisible(status == kExpanded);
}

void AlchemyViewCell::updateCellView() {
    m_pEnhanceButton->getButton()->setEnabled(m_pill->isCanEnhance());
    m_pSellButton->getButton()->setEnabled(!m_pill->isEquiped());
}

void AlchemyViewCell::enhanceCallBack() {
    if (!m_pill) return;
    if (!m_pill->isCanEnhance()) return prompts::tip(localText("AlchemyMaxLevel"));
    if (m_delegate) m_delegate->showInfoView(kAlchemyEnhance, m_pill, nullptr);
}

void AlchemyViewCell::sellCallBack() {
    if (!m_pill) return;
    // The model dissolves a list of pills, so a single pill goes in as a list of one.
    ArrayOf<AlchemyCurInfo> one;
    one.add(m_pill);
    models()->getAlchemyModel()->decomposeAlchemy(one);
}

bool AlchemyView::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_model = models()->getAlchemyModel();
    m_pResolveButton->getButton()->setCallback({this, &AlchemyView::decomposeCallBack});
    m_table = ListView<AlchemyViewCell>::addTo(m_pContainer, kRow, kCellLayout, {this, &AlchemyView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    // The lambda reads m_expanded whenever a size is asked for; -1 matches no row, which leaves
    // them all closed.
    m_table->setCellSizes([this](unsigned index) { return int(index) == m_expanded ? kOpenRow : kRow; });
    return true;
}

void AlchemyView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pResolveButton", m_pResolveButton);
    layout.member("m_pEmpty", m_pEmpty);
}

void AlchemyView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kUpdateAlchemyList, &AlchemyView::updateAlchemyView, Refresh::now);
    m_table->setContentOffset(m_table->minContainerOffset());
}

void AlchemyView::updateAlchemyView() {
    // Until the model has synced, the rows and the empty notice stay as they are, so a list still
    // on its way is not shown as an empty one.
    if (!m_model->isSynced()) return;
    // This comes before setCount, because an index into the old list could mean another pill in
    // the new one, or lie past its end.
    m_expanded = -1;
    const unsigned count = m_model->getAlchemyList()->count();
    m_table->setCount(count);
    m_pEmpty->setVisible(count == 0);
}

void AlchemyView::fillCell(AlchemyViewCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->getSelectButton()->setCallback({this, [this, cell] { onTouch(cell); }});
    cell->setAlchemyInfo(ArrayOf<AlchemyCurInfo>(m_model->getAlchemyList()).at(index));
    cell->adjust(int(index) == m_expanded ? AlchemyViewCell::kExpanded : AlchemyViewCell::kCollapsed);
}

void AlchemyView::onTouch(AlchemyViewCell* cell) { toggleOpenRow(m_table.get(), m_expanded, cell); }

void AlchemyView::decomposeCallBack() {
    if (m_delegate) m_delegate->showInfoView(kAlchemyDecompose, nullptr, nullptr);
}
