/*
 * Shows the player's heroes in two kinds of scrolling table, one whose rows open to offer
 * operations and one for picking a hero. A table's listen ties it to the hero model; each change
 * runs updateView, which filters the heroes anew and reloads the list, and fillCell then dresses
 * the rows. A tap in a row goes up to its table through setSelectedCell. The tables remember the
 * hero as well as the cell, because a cell can be filled later with another hero.
 * WarriorSelectPopup wraps the picking table and hands the result to its delegate.
 */
#include "scenes/game/warrior/WarriorList.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "utils/Lang.h"

using warrior::WarriorCurInfo;

namespace {

// An open row is 220 - 112 = 108 higher than a closed one; updatePos moves the row's root by the
// same amount.
constexpr engine::Size kRow{640, 112}, kOpenRow{640, 220};
constexpr int kPromotableGrade = 2, kCarrierType = 2;

WarriorModel* heroes() { return models()->getWarriorModel(); }

// Does nothing for a button that the layout did not supply.
void enable(DButton* button, bool enabled) {
    if (button && button->getButton()) button->getButton()->setEnabled(enabled);
}

}  // namespace

// Rows

void WarriorCell::bind(LayoutBinder& layout) {
    layout.member("m_pName", m_pName);
    layout.member("m_pSpriteGrade", m_pSpriteGrade);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pFight", m_pFight);
    layout.member("m_pInFormation", m_pInFormation);
    layout.member("m_pInDriverFormation", m_pInDriverFormation);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
}

// The type mark is set here and not in updateView, so it changes only with the hero. With update
// false the caller draws the row itself, as WarriorListTable::fillCell does.
void WarriorCell::setWarrior(WarriorCurInfo* hero, bool update) {
    if (hero == m_hero) return;
    if (m_pWarriorTypeMark) m_pWarriorTypeMark->setWarriorInfo(hero ? hero->getBaseInfo() : nullptr);
    // updateView is virtual, so the watch runs the override of the actual row, such as
    // WarriorListCell::updateView.
    m_hero.watch(hero, kUpdateWarriorInfo, &WarriorCell::updateView,
                 update ? Observing::Refresh::now : Observing::Refresh::later);
}

// A row without a hero or base data keeps its old content.
void WarriorCell::updateView() {
    warrior::WarriorBaseInfo* base = m_hero ? m_hero->getBaseInfo() : nullptr;
    if (!base) return;
    m_pName->setString(base->getWarriorName());
    m_pLevel->setString(std::to_string(m_hero->getWarriorLv()));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(m_hero->getWarriorUpLv())));
    m_pFight->setString(std::to_string(m_hero->computeWarriorForce()));
    m_pInFormation->setVisible(models()->getFormationModel()->isWarriorBattle(m_hero->getWid()));
    m_pInDriverFormation->setVisible(models()->getGundamEFModel()->isEgineerBattle(m_hero->getWid()));
    fillHolder(m_pAvatorContainer, resources()->getWarriorIcon50PForList(m_hero->getAvatarId()));
    const engine::Color3B colour = heroes()->getWarriorColorByColorGrade(base->getColorGrade());
    m_pSpriteGrade->setColor(colour);
    m_pGrade->setColor(colour);
}

// The base call ties the shared members, which WarriorCell::updateView uses without testing them.
void WarriorListCell::bind(LayoutBinder& layout) {
    WarriorCell::bind(layout);
    layout.member("m_pUpAvailable", m_pUpAvailable);
    layout.member("m_pExplodeContainer", m_pExplodeContainer);
    layout.member("m_pTransfer", m_pTransfer);
    layout.member("m_pDevelop", m_pDevelop);
    layout.member("m_pPromote", m_pPromote);
    layout.member("m_pAvatarButton", m_pAvatarButton);
    layout.member("m_pExplodeButton", m_pExplodeButton);
    layout.member("m_pRoot", m_pRoot);
    layout.member("m_pPromoteContainer", m_pPromoteContainer);
}

void WarriorListCell::updateView() {
    WarriorCell::updateView();
    WarriorCurInfo* hero = getWarrior();
    // The base method returns silently when there is nothing to draw, so the test is repeated
    // here.
    if (!hero || !hero->getBaseInfo()) return;
    m_pUpAvailable->setVisible(heroes()->canWarriorUpNow(hero));
    m_pAvatarButton->setCallback({this, &WarriorListCell::onAvatarClick});
    m_pExplodeButton->setCallback({this, &WarriorListCell::onExplodeClick});
    updatePos();
}

// Brings the row in line with m_exploded, which has to be set beforehand. The operation buttons
// are wired and judged only while the row is open.
void WarriorListCell::updatePos() {
    WarriorCurInfo* hero = getWarrior();
    const warrior::WarriorBaseInfo* base = hero ? hero->getBaseInfo() : nullptr;
    if (m_exploded && base) {
        m_pTransfer->getButton()->setCallback({this, &WarriorListCell::onTransferClick});
        m_pDevelop->getButton()->setCallback({this, &WarriorListCell::onDevelopClick});
        m_pPromote->getButton()->setCallback({this, &WarriorListCell::onPromoteClick});
        enable(m_pPromote, base->getColorGrade() >= kPromotableGrade && !hero->checkPromoteLimit());
        enable(m_pTransfer, !hero->checkLevelLimit());
        // Below the training level the tap says from which level.
        m_pDevelop->getButton()->setReady(hero->checkDevelopLevel());
    }
    // Both states are written each time, 108 for open and 0 for closed, so a cell filled again
    // does not keep the offset of its former hero.
    m_pRoot->setPositionY(m_exploded ? kOpenRow.height - kRow.height : 0);
    m_pExplodeContainer->setVisible(m_exploded);
    // Has to follow the enabling above, which looks at the level limit alone and would switch the
    // button on again.
    if (base && base->getWtype() == kCarrierType) enable(m_pTransfer, false);
}

void WarriorListCell::onAvatarClick() {
    if (m_delegate) m_delegate->showInfoView(kWarriorInfo, getWarrior(), nullptr);
}

// The row flips its own state, then reports itself when it opened and null when it closed. The
// table does the rest, closing the other row and changing the heights.
void WarriorListCell::onExplodeClick() {
    m_exploded = !m_exploded;
    if (WarriorListTableDelegate* table = tableDelegate()) table->setSelectedCell(m_exploded ? this : nullptr);
}

void WarriorListCell::onTransferClick() {
    if (m_delegate) m_delegate->showInfoView(kTransForceView, getWarrior(), nullptr);
}

void WarriorListCell::onDevelopClick() {
    // The button still takes taps below the training level, so the level is tested here.
    if (!getWarrior()->checkDevelopLevel())
        return tips()->alert(localText("WarriorLevel%dCantDev", WarriorCurInfo::kDevelopLevel));
    if (m_delegate) m_delegate->showInfoView(kDevelopView, getWarrior(), nullptr);
}

void WarriorListCell::onPromoteClick() {
    if (m_delegate) m_delegate->showInfoView(kPromotionView, getWarrior(), nullptr);
}

void WarriorListCellSelect::bind(LayoutBinder& layout) {
    WarriorCell::bind(layout);
    layout.member("m_pSelect", m_pSelect);
    layout.menu("onSelectClick", &WarriorListCellSelect::onSelectClick);
}

void WarriorListCellSelect::setSelected(bool selected) {
    // The state is kept even when there is no button to show it, as onSelectClick relies on it.
    m_selected = selected;
    if (!m_pSelect || !m_pSelect->getButton()) return;
    selected ? m_pSelect->getButton()->selected() : m_pSelect->getButton()->unselected();
}

// A tap on the chosen row takes the choice back: m_selected goes from true to false and the table
// gets null.
void WarriorListCellSelect::onSelectClick() {
    setSelected(!m_selected);
    if (WarriorListTableDelegate* table = tableDelegate()) table->setSelectedCell(m_selected ? this : nullptr);
}

// Tables

void FiltableWarriorList::listen() {
    observe(heroes(), kUpdateWarriorList, &FiltableWarriorList::updateView, Refresh::now);
}

// Until the model is synced the list stays as it is. Afterwards it is rebuilt from scratch, and
// without a filter every hero is taken.
void FiltableWarriorList::updateView() {
    if (!heroes()->isSynced()) return;
    m_heroes.clear();
    for (WarriorCurInfo* hero : ArrayOf<WarriorCurInfo>(heroes()->getWarriorVec())) {
        if (!m_filter || (*m_filter)(hero)) m_heroes.add(hero);
    }
    reloadTable();
}

// The old cell is told before it is replaced, so at most one cell held here counts as selected.
// Naming the same cell again changes nothing.
void FiltableWarriorList::setSelectedCell(WarriorCell* cell) {
    if (cell == m_selected) return;
    if (m_selected) m_selected->setSelected(false);
    m_selected = cell;
    if (cell) cell->setSelected(true);
}

bool WarriorListTable::init(engine::Size size) {
    if (!DLayer::init()) return false;
    m_table = ListView<WarriorListCell>::create(size, kRow, "ui/ccb/warrior/warriorListCell",
                                                {this, &WarriorListTable::fillCell});
    // The height goes by hero, not by index, so the open row stays right when the order changes.
    // The null test matters because m_expanded is null while no row is open.
    m_table->setCellSizes([this](unsigned index) {
        WarriorCurInfo* hero = heroAt(index);
        return hero && hero == m_expanded ? kOpenRow : kRow;
    });
    addChild(m_table);
    return true;
}

// A row has two delegates: this table hears of its opening, and m_delegate opens the views.
void WarriorListTable::fillCell(WarriorListCell* cell, unsigned index) {
    cell->WarriorCell::setDelegate(this);
    cell->setDelegate(m_delegate.get());
    // Set before updateView, whose updatePos reads it. updateView is called explicitly because
    // setWarrior returns early for the same hero, yet the row may have to open or close.
    cell->setExploded(heroAt(index) == m_expanded);
    cell->setWarrior(heroAt(index), false);
    cell->updateView();
}

// One row open at a time: opening another closes the first. The open row is scrolled into view whole.
void WarriorListTable::setSelectedCell(WarriorCell* cell) {
    // Holds the old cell, since the base method lets go of it.
    RefPtr<WarriorCell> old = selectedCell();
    FiltableWarriorList::setSelectedCell(cell);
    // Comes before the positions are updated, because the size callback reads m_expanded.
    m_expanded = cell ? cell->getWarrior() : nullptr;
    // The list may have shrunk since the row was opened; an index past the end is left alone.
    if (old && old->getIdx() < getCount()) m_table->updateCellPositions(old);
    if (cell) m_table->updateCellPositions(cell);
    m_table->reloadData();
}

bool WarriorListSelectTable::init(engine::Size size) {
    if (!DLayer::init()) return false;
    m_table = ListView<WarriorListCellSelect>::create(size, kRow, "ui/ccb/warrior/warriorListSelectCell",
                                                      {this, &WarriorListSelectTable::fillCell});
    addChild(m_table);
    return true;
}

// The row filled for this hero marks itself in fillCell. The callback is called here too, which
// covers a hero whose row is not filled, and null.
void WarriorListSelectTable::setSelectedWarrior(WarriorCurInfo* hero) {
    m_chosen = hero;
    reloadTable();
    if (m_onChoice) m_onChoice();
}

void WarriorListSelectTable::fillCell(WarriorListCellSelect* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setWarrior(heroAt(index), true);
    if (heroAt(index) == m_chosen) return setSelectedCell(cell);
    // The selected cell now carries another hero. The base version forgets only the cell; this
    // class's own override would clear m_chosen too, and scrolling would lose the choice.
    if (cell == selectedCell()) FiltableWarriorList::setSelectedCell(nullptr);
    cell->setSelected(false);
}

// The hero is taken from the cell, so null clears the choice. Listeners are told even if the cell
// is the same as before.
void WarriorListSelectTable::setSelectedCell(WarriorCell* cell) {
    FiltableWarriorList::setSelectedCell(cell);
    m_chosen = cell ? cell->getWarrior() : nullptr;
    if (m_onChoice) m_onChoice();
}

bool WarriorListView::init(WarriorDelegate* delegate, WarriorFilterDelegate* filter, engine::Size size) {
    if (!DLayer::init() || !(m_table = WarriorListTable::create(size))) return false;
    // Filter and delegate are set before listen, which refreshes at once; otherwise the first fill
    // would go without them.
    m_table->setFilter(filter);
    m_table->setDelegate(delegate);
    m_table->listen();
    addChild(m_table);
    return true;
}

// The picker

bool WarriorSelectPopup::init(WarriorFilterDelegate* filter) {
    if (!DLayer::init() || !addLayout("ui/ccb/warrior/warriorListSelect")) return false;
    // The table takes its size from the container, so the layout has to be loaded by now.
    if (!(m_table = WarriorListSelectTable::create(m_pContainer->getContentSize()))) return false;
    m_table->setFilter(filter);
    m_table->listen();
    m_table->setOnChoice({this, &WarriorSelectPopup::updateConfirm});
    m_pContainer->addChild(m_table);
    // Nothing has been chosen yet, so the button gets its starting look here.
    updateConfirm();
    return true;
}

// Confirming no hero would only close the picker, as Back does: it looks ready once a hero is chosen.
void WarriorSelectPopup::updateConfirm() {
    m_pConfirmButton->getButton()->setReady(m_table->getSelectedWarrior() != nullptr);
}

void WarriorSelectPopup::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pBackButton", m_pBackButton);
}

void WarriorSelectPopup::onEnter() {
    DLayer::onEnter();
    m_pConfirmButton->getButton()->setCallback({this, &WarriorSelectPopup::onConfirmClick});
    m_pBackButton->getButton()->setCallback({this, &WarriorSelectPopup::onBackClick});
}

// With no hero chosen this passes null, the same answer as Back.
void WarriorSelectPopup::onConfirmClick() { close(m_table->getSelectedWarrior()); }

void WarriorSelectPopup::onBackClick() { close(nullptr); }

void WarriorSelectPopup::close(WarriorCurInfo* hero) {
    // Keeps the popup alive to the end of the method: the delegate may drop its reference during
    // the call, and removeFromParent gives up the parent's.
    RefPtr<WarriorSelectPopup> self = this;
    if (m_selectDelegate) m_selectDelegate->setSelectedWarrior(hero);
    removeFromParent();
}
