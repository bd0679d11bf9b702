/*
 * Lets the player pick a piece of equipment from a list and hands the pick to an owner. init loads
 * the layout and builds the table, setEquipList supplies the pieces, and fillCell dresses a row
 * when the table asks for it. A tap on a row changes m_choice, redraws the rows and refreshes
 * Confirm; onConfirm then passes the chosen piece, or null, to m_owner.
 */
#include "scenes/game/common/EquipSelectView.h"

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/warrior/WarriorModel.h"

using namespace equip;

namespace {

constexpr engine::Size kRow{640, 112};

}  // namespace

void EquipSelectViewCell::bind(LayoutBinder& layout) {
    EquipRowLook::bind(layout);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pFateMark", m_pFateMark);
    layout.menu("onSelectClick", {this, [this] {
                                      if (m_onSelect) m_onSelect();
                                  }});
}

void EquipSelectViewCell::setOnSelect(Callback<> onSelect) {
    m_onSelect = std::move(onSelect);
    // Both click routes read m_onSelect at the moment of the tap, so storing a new callback
    // redirects the row and its tick box together.
    m_pSelectButton->setCallback({this, [this] {
                                      if (m_onSelect) m_onSelect();
                                  }});
}

void EquipSelectViewCell::setSelected(bool selected) {
    selected ? m_pSelectButton->selected() : m_pSelectButton->unselected();
}

void EquipSelectViewCell::setFate(bool fate) { m_pFateMark->setVisible(fate); }

bool EquipSelectView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/equip/equipListSelect")) return false;
    m_pConfirmButton->getButton()->setCallback({this, &EquipSelectView::onConfirm});
    m_table = ListView<EquipSelectViewCell>::addTo(m_pListContainer, kRow, "ui/ccb/equip/equipListSelectCell",
                                                   {this, &EquipSelectView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    // There is no list yet, so Confirm starts unready unless m_confirmsNone is already set.
    updateConfirm();
    return true;
}

void EquipSelectView::bind(LayoutBinder& layout) {
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pListContainer", m_pListContainer);
    // The way back keeps the piece worn, as the back key does.
    layout.menu("onBack", {this, [this] { removeFromParent(); }});
}

// A new list starts with nothing chosen, so that an old index never picks from it.
void EquipSelectView::setEquipList(engine::Array* pieces, unsigned warriorId) {
    m_list = pieces;
    m_choice.clear();
    m_fates.clear();
    // Fates are looked up once per list, so that drawing a row only reads a flag. The flags follow
    // the order of the pieces.
    if (pieces && warriorId) {
        for (EquipCurInfo* piece : ArrayOf<EquipCurInfo>(pieces)) {
            ArrayOf<warrior::FateInfo> fates;
            models()->getWarriorModel()->getWarriorFatesByWIDAndEquipId(
                warriorId, unsigned(piece->getBaseInfo()->getResId()), fates);
            m_fates.push_back(!fates.empty());
        }
    }
    m_table->setCount(pieces ? pieces->count() : 0);
    m_table->setContentOffset(m_table->minContainerOffset());
    updateConfirm();
}

void EquipSelectView::fillCell(EquipSelectViewCell* cell, unsigned index) {
    cell->setSelected(m_choice.isChosen(index));
    cell->setEquipInfo(ArrayOf<EquipCurInfo>(m_list).at(index));
    // Without a hero m_fates is empty, so 0 < 0 already fails for the first row and no mark is
    // shown.
    cell->setFate(index < m_fates.size() && m_fates[index]);
    cell->setOnSelect({this, [this, cell] {
                           // The index is asked of the cell at the tap. The reload then redraws
                           // the checks, so that a piece chosen before loses its own.
                           m_choice.toggle(cell->getIdx());
                           m_table->reloadData();
                           updateConfirm();
                       }});
}

// Confirming no piece, unless that clears the owner's choice, would only go back: Confirm looks ready once a piece is
// chosen.
void EquipSelectView::updateConfirm() {
    m_pConfirmButton->getButton()->setReady(m_confirmsNone || m_choice.from<EquipCurInfo>(m_list) != nullptr);
}

void EquipSelectView::onConfirm() {
    if (!m_owner) return;
    m_owner->selectedEquip(m_choice.from<EquipCurInfo>(m_list));
}

void EquipSelectView::onExit() {
    // A view that enters the stage again needs setEquipList anew.
    m_list.reset();
    m_choice.clear();
    DLayer::onExit();
}
