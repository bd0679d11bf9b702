/*
 * Lists the owned pieces of one type, where a tapped row opens to show four action buttons.
 * updateEquipView asks for the icons first, and showEquips then takes the list from the model and
 * sets the row count, which leads to fillCell for the rows. A cell checks whether its action is
 * possible and passes the request to the EquipDelegate, which has to be set on the view before
 * rows are filled. m_expanded holds the open row's index, or -1 for none, and both the row heights
 * and the cells follow it.
 */
#include "scenes/game/equip/EquipView.h"
#include "model/equip/EquipEvents.h"

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Menu.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/common/OpenRow.h"
#include "utils/Lang.h"

using namespace equip;

namespace {

// An open row is 215 - 112 = 103 taller than a closed one, and the buttons stand in that extra
// strip.
constexpr engine::Size kRow{640, 112}, kOpenRow{640, 215};
constexpr float kEmptyFontSize = 24;

// Hands the condition back unchanged, so a caller can show the tip and branch in one expression.
bool refuses(bool refused, const char* textKey) {
    if (refused) prompts::tip(localText(textKey));
    return refused;
}

}  // namespace

void EquipViewCell::bind(LayoutBinder& layout) {
    EquipRowLook::bind(layout);
    layout.member("m_pInfoContainer", m_pInfoContainer);
    layout.member("m_pExtNode", m_pExtNode);
    layout.member("m_pRefineText", m_pRefineText);
    layout.member("m_pUnderstandingText", m_pUnderstandingText);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pRefineButton", m_pRefineButton);
    layout.member("m_pSellButton", m_pSellButton);
    layout.member("m_pRevolutionButton", m_pRevolutionButton);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.menu("viewCallBack", {this, [this] { show(kEquipInfo); }});
}

// Needs the layout to be bound already, as it reaches through the button members. fillCell calls
// it on each fill, so the callbacks are set again each time.
void EquipViewCell::setDelegate(EquipDelegate* delegate) {
    m_delegate = delegate;
    m_pEnhanceButton->getButton()->setCallback({this, &EquipViewCell::onEnhance});
    m_pRefineButton->getButton()->setCallback({this, &EquipViewCell::onRefine});
    m_pSellButton->getButton()->setCallback({this, &EquipViewCell::onSmriti});
    m_pRevolutionButton->getButton()->setCallback({this, &EquipViewCell::onAdvance});
}

void EquipViewCell::adjust(CellStatus status) {
    // Raises the piece's part by 103 in an open row, so that it keeps to the top and the buttons
    // fit beneath.
    m_pInfoContainer->setPositionY(status == kExpanded ? kOpenRow.height - kRow.height : 0);
    m_pExtNode->setVisible(status == kExpanded);
}

void EquipViewCell::updateCellView() {
    EquipRowLook::updateCellView();
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return;
    const EquipBaseInfo* base = piece->getBaseInfo();
    // Two separate states are set per button: enabled says whether the action applies to this
    // piece, ready whether a tap would go through.
    m_pEnhanceButton->getButton()->setEnabled(piece->isCanEnhance());
    m_pRefineButton->getButton()->setEnabled(piece->isCanRefine());
    m_pUnderstandingText->setVisible(base->isTreasure());
    m_pRefineText->setVisible(!base->isTreasure());
    m_pSellButton->getButton()->setEnabled(!base->isGrowthCarrier());
    // A revolution id of 0 stands for a piece that has no advance.
    m_pRevolutionButton->getButton()->setEnabled(base->getRevolutionId() != 0);
    // Each looks shut where its tap would only say why not.
    m_pEnhanceButton->getButton()->setReady(!enhanceRefusal(*piece));
    m_pRefineButton->getButton()->setReady(!refineRefusal(*piece));
    m_pSellButton->getButton()->setReady(piece->isCanSmriti());
    m_pRevolutionButton->getButton()->setReady(!advanceRefusal(*piece));
}

void EquipViewCell::show(EquipViewType type) {
    // Without a delegate or a piece the request is dropped silently.
    if (m_delegate && m_piece) m_delegate->showInfoView(type, m_piece, nullptr);
}

void EquipViewCell::onEnhance() {
    if (!m_piece) return;
    // The same refusal function sets the button's look in updateCellView, so the look and the tip
    // rest on one rule. It is asked again here because the piece may have changed since the row
    // was drawn.
    if (const char* why = enhanceRefusal(*m_piece)) return prompts::tip(localText(why));
    show(kEquipEnhance);
}

void EquipViewCell::onRefine() {
    if (!m_piece) return;
    if (const char* why = refineRefusal(*m_piece)) return prompts::tip(localText(why));
    show(kEquipRefine);
}

void EquipViewCell::onSmriti() {
    if (!m_piece) return;
    // isCanSmriti gives just yes or no, so one fixed text serves for all refusals, unlike the
    // other actions, whose checks return the text key.
    if (!refuses(!m_piece->isCanSmriti(), "equipsCantSmriti")) show(kEquipSmriti);
}

void EquipViewCell::onAdvance() {
    if (!m_piece) return;
    if (const char* why = advanceRefusal(*m_piece)) return prompts::tip(localText(why));
    show(kEquipAdvance);
}

EquipView* EquipView::create(EquipType type, engine::Size size) {
    auto* view = engine::construct<EquipView>();
    return view->init(type, size) ? view : nullptr;
}

bool EquipView::init(EquipType type, engine::Size size) {
    if (!DLayer::init()) return false;
    m_type = type;
    m_model = models()->getEquipModel();
    setContentSize(size);
    m_table = ListView<EquipViewCell>::create(size, kRow, "ui/ccb/equip/equipListCell", {this, &EquipView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    // Sizes are worked out from m_expanded when the table asks; -1 matches no index, so all rows
    // are then closed.
    m_table->setCellSizes([this](unsigned index) { return int(index) == m_expanded ? kOpenRow : kRow; });
    addChild(m_table);
    m_empty = engine::TtfLabel::create(localText("EquipNoneHere"), "fonts/regular.ttf", kEmptyFontSize);
    m_empty->setPosition(size.center());
    m_empty->setVisible(false);
    addChild(m_empty);
    return true;
}

void EquipView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kSellEquip, &EquipView::updateEquipView, Refresh::now);
    observe(m_model, kUpdateEquipList, &EquipView::updateEquipView);
}

void EquipView::onExit() {
    m_list.clear();
    DLayer::onExit();
}

void EquipView::updateEquipView() {
    if (!m_model->isSynced()) return;
    // A separate list, used just for preloading: m_list must stay as it is while the rows on
    // screen still index into it.
    ArrayOf<EquipCurInfo> coming;
    m_model->getEquipListByTypeIgnoreID(m_type, 0, coming);
    for (const EquipCurInfo* piece : coming)
        resources()->preload(&ResourceManager::getEquipIcon50PForList, piece->getEquipId());
    // The rows wait for their icons, a frame or two the first time, rather than decoding them as they fill.
    engine::TextureCache::shared()->whenPreloaded({this, [this] {
                                                       // The icons may be ready after the view has left the
                                                       // stage, and m_list, emptied by onExit, should not
                                                       // be refilled then.
                                                       if (isRunning()) showEquips();
                                                   }});
}

void EquipView::showEquips() {
    if (!m_model->isSynced()) return;
    // The new list may have another order or length, so the old index could open the wrong piece.
    m_expanded = -1;
    m_list.clear();
    // Fetched afresh rather than taken from updateEquipView, since the model may have changed
    // during the wait. It must be filled before setCount, because fillCell reads it by index.
    m_model->getEquipListByTypeIgnoreID(m_type, 0, m_list);
    m_table->setCount(m_list.size());
    m_empty->setVisible(m_list.empty());
}

void EquipView::fillCell(EquipViewCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->getSelectButton()->setCallback({this, [this, cell] { onTouch(cell); }});
    cell->setEquipInfo(m_list.at(index));
    // Set for closed rows too, so that a cell which was open at an earlier fill doesn't stay so.
    cell->adjust(int(index) == m_expanded ? EquipViewCell::kExpanded : EquipViewCell::kCollapsed);
}

void EquipView::onTouch(EquipViewCell* cell) { toggleOpenRow(m_table.get(), m_expanded, cell); }
