/*
 * Fits the generic grade picker to equipment. The picker supplies the list, page and tint of each
 * grade, while a page fills cells and passes taps on to the selection. Changes in the equipment
 * model refresh the lists, and confirm or cancel reports to the owner.
 */
#include "scenes/game/common/EquipMultiSelect.h"
#include "model/equip/EquipEvents.h"

#include "model/DataManager.h"
#include "model/equip/EquipModel.h"

using namespace equip;

namespace {

constexpr engine::Size kRow{640, 112};

}  // namespace

bool EquipMultiSelect::init() {
    m_model = models()->getEquipModel();
    // The model must be set before this call, because the hooks that list and tint grades read it.
    return initPicker("ui/ccb/equip/equipDecomposeListSelect", m_model, kEquipGradeGreen, kGrades);
}

void EquipMultiSelect::onEnter() {
    GradeMultiSelect::onEnter();
    observe(m_model, kUpdateEquipList, &EquipMultiSelect::equipListUpdate);
    // Selling changes what can be offered, so it takes the same path as a list update.
    observe(m_model, kSellEquip, &EquipMultiSelect::equipListUpdate);
}

EquipMultiSelect::Page* EquipMultiSelect::createPage(int grade, engine::Size size) {
    EquipMultiSelectView* page = EquipMultiSelectView::create(EquipGrade(grade), size);
    if (page) page->setEquipMultiSelect(this);
    return page;
}

// Worn pieces are never offered.
void EquipMultiSelect::fillList(int grade, ArrayOf<EquipCurInfo>& list) const {
    m_model->getEquipListByGradeIgnoreID(EquipGrade(grade), 0, list);
    list.removeIf([](EquipCurInfo* piece) { return piece->isEquiped(); });
}

void EquipMultiSelect::tintGrade(engine::Node* tint, int grade) const {
    tint->setColor(m_model->getEquipColorByGrade(grade));
}

void EquipMultiSelect::confirmCallback() {
    // Without an owner the choice is simply dropped.
    if (m_owner) m_owner->selectedEquips(chosen());
}

void EquipMultiSelect::cancelCallback() {
    if (m_owner) m_owner->selectedEquips(nullptr);
}

EquipMultiSelectView* EquipMultiSelectView::create(EquipGrade grade, engine::Size size) {
    auto* view = engine::construct<EquipMultiSelectView>();
    return view->initPage(grade, size, kRow, "ui/ccb/equip/equipListSelectCell") ? view : nullptr;
}

void EquipMultiSelectView::onEnter() {
    GradePage::onEnter();
    updateEquipView();
}

void EquipMultiSelectView::fill(EquipSelectViewCell* cell, EquipCurInfo* piece) {
    cell->setEquipInfo(piece);
    cell->setFate(false);
    // The callback asks the cell for its piece at the moment of the tap, so it follows whatever
    // setEquipInfo last put there.
    cell->setOnSelect({this, [this, cell] { toggle(cell->getEquipInfo()); }});
}
