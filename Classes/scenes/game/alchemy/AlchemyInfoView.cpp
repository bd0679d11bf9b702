/*
 * Shows a pill's details and offers the buttons that suit its owner and the place it was opened
 * from. setAlchemy starts it all: it watches the pill, picks the button group, then fills the
 * icon, the stats and the slot list that fillCell reads. The buttons change nothing themselves.
 * Enhance and close go to the line-up's delegate if there is one, otherwise to the alchemy
 * delegate, while change works only with the line-up and needs setPositionInfo first.
 */
#include "scenes/game/alchemy/AlchemyInfoView.h"

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/formation/FormationDelegate.h"
#include "model/formation/FormationModel.h"
#include "scenes/game/alchemy/AlchemyLook.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/equip/EquipLook.h"
#include "utils/Lang.h"

using namespace alchemy;

namespace {

constexpr engine::Size kFateCell{150, 150};
// The last slot type also serves as the box number from which a slot takes any pill.
constexpr unsigned kAnySlot = kAlchemyTypeTaoist;

AlchemyModel* pills() { return models()->getAlchemyModel(); }

}  // namespace

void AlchemyFateCell::setAlchemyType(AlchemyType type) {
    fillHolder(m_pContainer, type >= kAlchemyTypeGod && type <= kAlchemyTypeTaoist
                                 ? resources()->getAlchemyPosition(unsigned(type) - 1)
                                 : nullptr);
}

bool AlchemyInfoView::init(AlchemyInfoType type) {
    if (!DLayer::init() || !addLayout("ui/ccb/alchemy/alchemyInfo")) return false;
    m_type = type;
    m_table = ListView<AlchemyFateCell>::addTo(m_pFateContainer, kFateCell, "ui/ccb/alchemy/alchemyFateCell",
                                               {this, &AlchemyInfoView::fillCell});
    m_table->setDirection(engine::kScrollHorizontal);
    // Two enhance buttons share one handler, and updateStatus enables or disables them together,
    // whichever group is on show.
    m_pEnhanceButton0->getButton()->setCallback({this, &AlchemyInfoView::enhanceCallBack});
    m_pEnhanceButton->getButton()->setCallback({this, &AlchemyInfoView::enhanceCallBack});
    m_pChangeButton->getButton()->setCallback({this, &AlchemyInfoView::changeCallBack});
    m_pCloseButton->getButton()->setCallback({this, &AlchemyInfoView::closeCallBack});
    return true;
}

void AlchemyInfoView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pPropertyGroup", m_pPropertyGroup);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pPropertyGroup1", m_pPropertyGroup1);
    layout.member("m_pEquipPropertyType1", m_pEquipPropertyType1);
    layout.member("m_pProperty1", m_pProperty1);
    layout.member("m_pFateContainer", m_pFateContainer);
    layout.member("m_pEnhanceOnly", m_pEnhanceOnly);
    layout.member("m_pEhanceAndChange", m_pEhanceAndChange);
    layout.member("m_pCloseOnly", m_pCloseOnly);
    layout.member("m_pEnhanceButton0", m_pEnhanceButton0);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pChangeButton", m_pChangeButton);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.menu("closeCallBack", &AlchemyInfoView::closeCallBack);
}

void AlchemyInfoView::setPositionInfo(const formation::PositionInfo* position) {
    // Only the two numbers are kept, not the record, so changeCallBack looks the position up again
    // by id. Null sets both back to 0.
    m_positionId = position ? position->id : 0;
    m_box = position ? position->chosenBox : 0;
}

void AlchemyInfoView::setAlchemy(AlchemyCurInfo* pill) {
    // The first refresh is left to the two calls below, so that the button group is settled before
    // the contents are drawn.
    m_pill.watch(pill, kUpdateAlchemyInfo, &AlchemyInfoView::updateAlchemyInfo, Refresh::later);
    updateStatus();
    updateAlchemyInfo();
}

// Wraps the kind in a pill record, so that both overloads share one way of drawing.
void AlchemyInfoView::setAlchemy(AlchemyBaseInfo* base) { setAlchemy(AlchemyCurInfo::create(base, 1)); }

// The player's own pill can grow; any other only be looked at.
void AlchemyInfoView::updateStatus() {
    const bool mine = m_pill && pills()->isMyAlchemy(m_pill);
    // A pill of the player's own that cannot grow further keeps its enhance button in view, but
    // disabled.
    const bool canEnhance = mine && m_pill->isCanEnhance();
    // Exactly one of the three groups is visible: this one for a pill that is not the player's,
    // otherwise the one that m_type names.
    m_pCloseOnly->setVisible(!mine);
    m_pEnhanceOnly->setVisible(mine && m_type == kEnhanceOnly);
    m_pEhanceAndChange->setVisible(mine && m_type == kEnhanceAndChange);
    m_pEnhanceButton0->getButton()->setEnabled(canEnhance);
    m_pEnhanceButton->getButton()->setEnabled(canEnhance);
}

// A pill fits the slot of its own type and the last slot, which takes any.
void AlchemyInfoView::updateAlchemyInfo() {
    const AlchemyCurInfo* pill = m_pill;
    if (!pill || !pill->getBaseInfo()) return prompts::tip(localText("AlchemyInfoError"));
    const AlchemyBaseInfo* base = pill->getBaseInfo();
    // assign drops the slots of the pill shown before. Most types end up with two entries, their
    // own and kAlchemyTypeTaoist, while a pill of that last type gets one, so it is not listed
    // twice.
    m_slots.assign(1, base->getAlchemyType());
    if (base->getAlchemyType() != kAlchemyTypeTaoist) m_slots.push_back(kAlchemyTypeTaoist);
    // The slots must be filled before the count is set, because fillCell reads m_slots by row.
    m_table->setCount(m_slots.size());
    fillHolder(m_pContainer, resources()->getAlchemyIcon80P(base->getResId()));
    fillName(m_pEquipGradeName, pill);

    // kAlchemyPropTotal means no stat. A pill with a single stat leaves the second type at this
    // value, and its group is hidden below.
    AlchemyPropType first = kAlchemyPropTotal, second = kAlchemyPropTotal;
    unsigned firstValue = 0, secondValue = 0;
    pills()->getAlchemyProp(pill, first, firstValue, second, secondValue);
    m_pPropertyGroup->setVisible(first != kAlchemyPropTotal);
    showStat(m_pEquipPropertyType, m_pProperty, first, firstValue);
    m_pPropertyGroup1->setVisible(second != kAlchemyPropTotal);
    showStat(m_pEquipPropertyType1, m_pProperty1, second, secondValue);
}

void AlchemyInfoView::fillCell(AlchemyFateCell* cell, unsigned index) { cell->setAlchemyType(m_slots.at(index)); }

void AlchemyInfoView::enhanceCallBack() {
    if (!m_pill) return;
    if (!m_pill->isCanEnhance()) return prompts::tip(localText("AlchemyMaxLevel"));
    // The line-up is given the pill's id, while the alchemy delegate below gets the pill itself.
    if (m_formation) return m_formation->showAlchemyEnhanceView(m_pill->getId());
    if (m_delegate) m_delegate->showInfoView(kAlchemyEnhance, m_pill, nullptr);
}

// The slot being changed takes its own type of pill, or any in the last slot. The line-up keeps the position and box
// that it opened these details for.
void AlchemyInfoView::changeCallBack() {
    // Needs the line-up, a pill and a position that can still be found by its id. If one is
    // missing, the click does nothing.
    if (!m_formation || !m_pill || !models()->getFormationModel()->getPositionInfoById(m_positionId)) return;
    // The box number is read as a pill type: box 2 asks for pills of type 2, and a box at kAnySlot
    // or above asks for all types.
    const AlchemyType type = m_box >= kAnySlot ? kAlchemyTypeALL : AlchemyType(m_box);
    ArrayOf<AlchemyCurInfo> candidates;
    // The pill on show is passed by id to be left out, as changing it for itself would be no
    // change.
    pills()->getAlchemyListByTypeIgnoreID(type, m_pill->getId(), candidates);
    m_formation->showAlchemySelectView(candidates, nullptr);
}

void AlchemyInfoView::closeCallBack() {
    if (m_formation) return m_formation->showFormationView();
    if (m_delegate) return m_delegate->closeInfoView(kAlchemyInfo);
    // With neither delegate set there is nobody to close the view, so it takes itself off its
    // parent.
    removeFromParent();
}
