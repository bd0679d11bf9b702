#include "scenes/game/stars/StarSelectView.h"

#include <fmt/format.h>

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarPropertyType.h"
#include "utils/Lang.h"

using namespace stars;

namespace {

constexpr engine::Size kRow{640, 112};

StarsModel* model() { return models()->getStarsModel(); }

}  // namespace

void StarSelectViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pName", m_pName);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pGradeBg", m_pGradeBg);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pProp1", m_pProp1);
    layout.member("m_pProp2", m_pProp2);
    layout.member("m_pProp3", m_pProp3);
    layout.member("m_pPropType1", m_pPropType1);
    layout.member("m_pPropType2", m_pPropType2);
    layout.member("m_pPropType3", m_pPropType3);
    layout.member("m_pPropOne", m_pPropOne);
    layout.member("m_pPropTwo", m_pPropTwo);
    layout.member("m_pPtyoeMark", m_pPtyoeMark);
    layout.member("m_pQ", m_pQ);
    layout.menu("onSelectClick", &StarSelectViewCell::onSelectClick);
}

void StarSelectViewCell::setData(StarCurInfo* star) {
    m_star = star;
    const StarBaseInfo* base = star ? star->getBaseInfo() : nullptr;
    if (!base) return;
    m_pName->setString(base->getName());
    m_pCost->setString(fmt::format("{}", base->getNeed()));
    m_pLevel->setString(fmt::format("{}", star->getLv()));
    showStarIcon(m_pContainer, star);
    tintStarGrade(m_pGrade, star);
    tintStarGrade(m_pGradeBg, star);
    m_pPropType1->setStarType(starMainPropType(base));
    m_pPropType3->setStarType(starMainPropType(base));
    m_pPropType2->setStarType(base->getAddPropType());
    m_pProp1->setString(mainPropText(star));
    m_pProp3->setString(mainPropText(star));
    m_pPropOne->setVisible(star->getAddProp() == 0);
    m_pPropTwo->setVisible(!m_pPropOne->isVisible());
    m_pProp2->setString(addPropText(star));
    m_pPtyoeMark->setStarInfo(base->getPType());
    showStarQuality(m_pQ, star);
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
    cell->setSelected(int(index) == m_selected);
}

void StarSelectView::setSelectedCell(StarSelectViewCell* cell) {
    const int index = int(cell->getIdx());
    StarCurInfo* star = cell->getData();
    if (index == m_selected) {
        m_selected = -1;
    } else if (model()->findStarTypeNum(star) == kMostOfAType) {
        tips()->error(localText("StarFull"));
    } else if (star->getBaseInfo()->getNeed() > model()->getLeftPower(m_side) + m_need) {
        m_selected = -1;
        tips()->error(localText("StarNeedError"));
    } else {
        m_selected = index;
    }
    m_table->reloadData();
}

void StarSelectView::confirmButtonCallBack() {
    RefPtr<StarSelectView> self = this;
    if (m_owner) m_owner->selectedStar(m_selected >= 0 ? m_list.at(unsigned(m_selected)) : nullptr);
    removeFromParent();
}

void StarSelectView::cancelButtonCallBack() { removeFromParent(); }
