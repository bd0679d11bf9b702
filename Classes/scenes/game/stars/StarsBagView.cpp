/*
 * Lists the owned stars in a table where one row at a time can be taller and show its action
 * buttons. The view copies the model's bag into m_stars, and fillCell binds each row to a star and
 * to its open or closed state. A row follows its star through a watch and redraws itself when the
 * star changes. Taps on a row go back to the view, which owns m_expanded; details and
 * decomposition are passed on to the delegate, while enhancement opens its own popup.
 */
#include "scenes/game/stars/StarsBagView.h"

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/OpenRow.h"
#include "scenes/game/stars/StarEnhanceRules.h"
#include "scenes/game/stars/StarsEnhance.h"

using namespace stars;

namespace {

constexpr engine::Size kRow{640, 112}, kExpandedRow{640, 215};

StarsModel* model() { return models()->getStarsModel(); }

}  // namespace

void StarsBagViewCell::bind(LayoutBinder& layout) {
    m_card.bind(layout);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pInfoContainer", m_pInfoContainer);
    layout.member("m_pExtNode", m_pExtNode);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pSellButton", m_pSellButton);
    layout.member("m_pIsUse", m_pIsUse);
    layout.menu("viewCallBack", &StarsBagViewCell::viewCallBack);
    layout.menu("sellCallBack", &StarsBagViewCell::sellCallBack);
    layout.menu("enhanceCallBack", &StarsBagViewCell::enhanceCallBack);
}

void StarsBagViewCell::setData(StarCurInfo* star) {
    if (!star || !star->getBaseInfo()) return;
    // A refill with the star already shown only redraws it; another star replaces the one being
    // watched.
    star == m_star ? upDataView() : m_star.watch(star, kStarDataUpdate, &StarsBagViewCell::upDataView);
    m_pSellButton->getButton()->setEnabled(!star->isInlaid());
}

// The card follows the star's level.
void StarsBagViewCell::upDataView() {
    const StarCurInfo* star = m_star;
    if (!star || !star->getBaseInfo()) return;
    m_card.show(star);
    m_pEnhanceButton->getButton()->setEnabled(!isAtLastLevel(star));
    m_pIsUse->setVisible(star->isInlaid());
}

void StarsBagViewCell::adjust(CellStatus status) {
    m_pExtNode->setVisible(status == kExpanded);
    // The card is lifted by 215 - 112 = 103, so it stays at the top of the taller row and leaves
    // the space below for the buttons.
    m_pInfoContainer->setPositionY(status == kExpanded ? kRaised : 0);
}

void StarsBagViewCell::viewCallBack() {
    if (m_owner) m_owner->showInfoView(kStarsInfo, m_star, nullptr);
}

void StarsBagViewCell::sellCallBack() {
    // The model scatters a list of stars, so a single one goes as a list of one.
    ArrayOf<StarCurInfo> chosen;
    chosen.add(m_star);
    model()->starDecompose(chosen);
}

void StarsBagViewCell::enhanceCallBack() {
    // Refused before the popup is created, so nothing opens for a star at the cap.
    if (refuseAtLevelCap(m_star)) return;
    StarsEnhance* popup = StarsEnhance::create();
    if (!popup) return;
    popup->setData(m_star);
    game()->openPopup(popup);
}

bool StarsBagView::init(engine::Size) {
    if (!DLayer::init() || !addLayout("ui/ccb/constellation/astrologyListSelect")) return false;
    m_table = ListView<StarsBagViewCell>::create(m_pContainer->getContentSize(), kRow,
                                                 "ui/ccb/constellation/astrologyListSelectCell",
                                                 {this, &StarsBagView::fillCell});
    // The height is worked out from m_expanded on each call, so the table has to measure its rows
    // again after that index changes.
    m_table->setCellSizes([this](unsigned row) { return int(row) == m_expanded ? kExpandedRow : kRow; });
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setPosition(m_pContainer->getPosition());
    addChild(m_table);
    m_pResolveButton->getButton()->setCallback({this, &StarsBagView::decomposeCallBack});
    return true;
}

void StarsBagView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pResolveButton", m_pResolveButton);
}

void StarsBagView::onEnter() {
    DLayer::onEnter();
    observe(model(), kStarBagUpdate, &StarsBagView::upDataList, Refresh::now);
    // A list update refills the rows and keeps the scroll position, while a bag update above also
    // scrolls back.
    observe(model(), kStarListUpdate, &StarsBagView::upData, Refresh::now);
    model()->getStars();
}

// Stars of a kind that the tables lack are left out.
void StarsBagView::upData() {
    m_stars =
        ArrayOf<StarCurInfo>(model()->getStarBags()).filter([](StarCurInfo* star) { return star->getBaseInfo(); });
    m_table->setCount(m_stars.size());
}

void StarsBagView::upDataList() {
    upData();
    m_table->setContentOffset(m_table->minContainerOffset());
}

void StarsBagView::fillCell(StarsBagViewCell* cell, unsigned index) {
    // The callback holds the cell and not the index, since the same cell may later show another
    // row.
    cell->getSelectButton()->setCallback({this, [this, cell] { onTouch(cell); }});
    cell->setDelegate(m_owner);
    cell->setData(m_stars.at(index));
    // Both states are applied on each fill, or a cell reused from the open row would stay raised.
    cell->adjust(int(index) == m_expanded ? StarsBagViewCell::kExpanded : StarsBagViewCell::kCollapsed);
}

void StarsBagView::onTouch(StarsBagViewCell* cell) { toggleOpenRow(m_table.get(), m_expanded, cell); }

void StarsBagView::decomposeCallBack() {
    // Decomposition starts from no particular star, so none is passed.
    if (m_owner) m_owner->showInfoView(kStarsDecompose, nullptr, nullptr);
}
