/*
 * Runs the picker that fills one constellation slot. Entering subscribes to bag changes, and
 * upData refills m_list, which the table shows through fillCell. A tapped row calls its owner's
 * setSelectedCell, which checks the star against the side's limits and stores a row index in
 * m_selected. Confirm turns that index back into a star for the opener; cancel closes without
 * calling it.
 */
#include "scenes/game/stars/StarSelectView.h"

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "utils/Lang.h"

using namespace stars;

namespace {

constexpr engine::Size kRow{640, 112};

StarsModel* model() { return models()->getStarsModel(); }

}  // namespace

void StarSelectViewCell::bind(LayoutBinder& layout) {
    m_card.bind(layout);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.menu("onSelectClick", &StarSelectViewCell::onSelectClick);
}

void StarSelectViewCell::setData(StarCurInfo* star) {
    m_star = star;
    m_card.show(star);
}

void StarSelectViewCell::setSelected(bool selected) {
    selected ? m_pSelectButton->selected() : m_pSelectButton->unselected();
}

void StarSelectViewCell::onSelectClick() {
    if (m_owner) m_owner->setSelectedCell(this);
}

bool StarSelectView::init() {
    if (!DPopup::init() || !addLayout("ui/ccb/constellation/constellationListSelect")) return false;
    m_table = ListView<StarSelectViewCell>::addTo(
        m_pContainer, kRow, "ui/ccb/constellation/constellationListSelectCell", {this, &StarSelectView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pCancelButton->getButton()->setCallback({this, &StarSelectView::cancelButtonCallBack});
    m_pConfirmButton->getButton()->setCallback({this, &StarSelectView::confirmButtonCallBack});
    return true;
}

void StarSelectView::bind(LayoutBinder& layout) {
    layout.member("m_pCancelButton", m_pCancelButton);
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pContainer", m_pContainer);
}

void StarSelectView::onEnter() {
    DPopup::onEnter();
    observe(model(), kStarBagUpdate, &StarSelectView::upData, Refresh::now);
    model()->getStars();
    m_table->setContentOffset(m_table->minContainerOffset());
}

void StarSelectView::onExit() {
    m_selected = -1;
    m_list.clear();
    DPopup::onExit();
}

// A refilled list starts with nothing chosen, so that an old index never picks another star.
void StarSelectView::upData() {
    m_list.clear();
    m_selected = -1;
    model()->getSeleteStars(m_side, m_list);
    m_table->setCount(m_list.size());
}

void StarSelectView::fillCell(StarSelectViewCell* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setData(m_list.at(index));
    // Set for both outcomes, because a reused row may still carry the check of the star it showed
    // before.
    cell->setSelected(int(index) == m_selected);
}

void StarSelectView::setSelectedCell(StarSelectViewCell* cell) {
    const int index = int(cell->getIdx());
    StarCurInfo* star = cell->getData();
    // Without its base data a star has no power need to test, so the tap is ignored.
    if (!star || !star->getBaseInfo()) return;
    // Tested before the limits, so that a chosen star can be let go whatever they say.
    if (index == m_selected) {
        m_selected = -1;
    } else if (model()->findStarTypeNum(star) == kMostOfAType) {
        tips()->error(localText("StarFull"));
    } else if (star->getBaseInfo()->getNeed() > model()->getLeftPower(m_side) + m_need) {
        // With 5 power left and 3 freed by the replaced star, a need of 8 passes and a need of 9
        // ends here.
        m_selected = -1;
        tips()->error(localText("StarNeedError"));
    } else {
        m_selected = index;
    }
    // Refilling the rows takes the check off the row chosen before and puts every visible check in
    // line with m_selected.
    m_table->reloadData();
}

void StarSelectView::confirmButtonCallBack() {
    // Keeps the popup alive until removeFromParent, even if the owner drops its reference during
    // the callback.
    RefPtr<StarSelectView> self = this;
    if (m_owner) m_owner->selectedStar(m_selected >= 0 ? m_list.at(unsigned(m_selected)) : nullptr);
    removeFromParent();
}

void StarSelectView::cancelButtonCallBack() { removeFromParent(); }
