#include "scenes/game/common/EquipMultiSelect.h"
#include "model/equip/EquipEvents.h"

#include <fmt/format.h>

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"

using namespace equip;

namespace {

constexpr engine::Size kRow{640, 112};
constexpr float kTabGap = 15;
constexpr const char* kCaptions[] = {"font_sheet_green", "font_sheet_blue", "font_sheet_purple", "font_sheet_orange"};
constexpr const char* kGradeWords[] = {"m_pImageTipsGreen", "m_pImageTipsBlue", "m_pImageTipsPurple",
                                       "m_pImageTipsOrange"};

}  // namespace

EquipMultiSelectView* EquipMultiSelectView::create(EquipGrade grade, engine::Size size) {
    auto* view = engine::construct<EquipMultiSelectView>();
    return view->init(grade, size) ? view : nullptr;
}

bool EquipMultiSelectView::init(EquipGrade grade, engine::Size size) {
    if (!DLayer::init()) return false;
    m_grade = grade;
    setContentSize(size);
    m_table = ListView<EquipSelectViewCell>::create(size, kRow, "ui/ccb/equip/equipListSelectCell",
                                                    {this, &EquipMultiSelectView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    return true;
}

void EquipMultiSelectView::onEnter() {
    DLayer::onEnter();
    updateEquipView();
}

void EquipMultiSelectView::updateEquipView() {
    const ArrayOf<EquipCurInfo>* list = m_picker ? m_picker->getEquipListByGrade(m_grade) : nullptr;
    m_table->setCount(list ? list->size() : 0);
}

void EquipMultiSelectView::fillCell(EquipSelectViewCell* cell, unsigned index) {
    EquipCurInfo* piece = m_picker->getEquipListByGrade(m_grade)->at(index);
    cell->setEquipInfo(piece);
    cell->setSelected(m_picker->isEquipSelected(piece));
    cell->setFate(false);
    cell->setOnSelect({this, [this, cell] {
                           EquipCurInfo* tapped = cell->getEquipInfo();
                           m_picker->isEquipSelected(tapped) ? m_picker->unselectEquip(tapped)
                                                             : m_picker->selectEquip(tapped);
                           updateEquipView();
                       }});
}

bool EquipMultiSelect::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/equip/equipDecomposeListSelect")) return false;
    m_model = models()->getEquipModel();
    m_pConfirmButton->getButton()->setCallback({this, [this] {
                                                    if (m_owner) m_owner->selectedEquips(m_choice.chosen());
                                                }});
    m_pCancelButton->getButton()->setCallback({this, [this] {
                                                   if (m_owner) m_owner->selectedEquips(nullptr);
                                               }});
    m_tabs = DTabView::create({m_pContainer->getPosition(), m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return false;
    m_tabs->setTopMenuisLeftAlignment(true);
    m_tabs->setDelegate(this);
    for (unsigned grade = 0; grade < kGrades; ++grade) {
        m_pages[grade] = EquipMultiSelectView::create(EquipGrade(grade + 1), m_pContainer->getContentSize());
        if (!m_pages[grade]) return false;
        m_pages[grade]->setEquipMultiSelect(this);
        m_tabs->addTab(m_pages[grade], "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                       fmt::format("ui/common/{}.png", kCaptions[grade]));
    }
    addChild(m_tabs);
    return true;
}

void EquipMultiSelect::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pEquipGrade", m_pEquipGrade);
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pCancelButton", m_pCancelButton);
    layout.member("m_pImageTips", m_pImageTips);
    for (unsigned grade = 0; grade < kGrades; ++grade) layout.member(kGradeWords[grade], m_gradeWords[grade]);
    layout.menu("selectCallback", {this, &EquipMultiSelect::onSelectAll});
}

void EquipMultiSelect::onEnter() {
    DLayer::onEnter();
    updateEquipList();
    m_tabs->selectedTab(0);
    SelectTabAtIndex(m_tabs, 0);
    observe(m_model, kUpdateEquipList, &EquipMultiSelect::equipListUpdate);
    observe(m_model, kSellEquip, &EquipMultiSelect::equipListUpdate);
}

const ArrayOf<EquipCurInfo>* EquipMultiSelect::getEquipListByGrade(int grade) const {
    return grade >= 1 && grade <= int(kGrades) ? &m_lists[unsigned(grade - 1)] : nullptr;
}

const ArrayOf<EquipCurInfo>* EquipMultiSelect::currentList() const {
    return m_tabs ? getEquipListByGrade(int(m_tabs->getSelectedIndex()) + 1) : nullptr;
}

EquipMultiSelectView* EquipMultiSelect::currentPage() const {
    return m_tabs && m_tabs->getSelectedIndex() < kGrades ? m_pages[m_tabs->getSelectedIndex()].get() : nullptr;
}

// Worn pieces are never offered.
void EquipMultiSelect::updateEquipList() {
    if (!m_model->isSynced()) return;
    for (unsigned grade = 0; grade < kGrades; ++grade) {
        m_lists[grade].clear();
        m_model->getEquipListByGradeIgnoreID(EquipGrade(grade + 1), 0, m_lists[grade]);
        m_lists[grade].removeIf([](EquipCurInfo* piece) { return piece->isEquiped(); });
    }
}

// The choice is emptied with the lists, and the select-all toggle follows it.
void EquipMultiSelect::equipListUpdate() {
    updateEquipList();
    updateTips();
    m_choice.clear();
    if (EquipMultiSelectView* page = currentPage()) page->updateEquipView();
    updateSelectAll();
}

void EquipMultiSelect::selectEquip(EquipCurInfo* piece) {
    m_choice.select(piece);
    updateSelectAll();
}

void EquipMultiSelect::unselectEquip(EquipCurInfo* piece) {
    m_choice.unselect(piece);
    updateSelectAll();
}

void EquipMultiSelect::updateSelectAll() {
    isSelectAll() ? m_pSelectButton->selected() : m_pSelectButton->unselected();
}

void EquipMultiSelect::updateTips() {
    m_pImageTips->setVisible(false);
    for (engine::Node* word : m_gradeWords) word->setVisible(false);
    const ArrayOf<EquipCurInfo>* list = currentList();
    if (!list || !list->empty()) return;
    m_pImageTips->setVisible(true);
    m_gradeWords[std::min(m_tabs->getSelectedIndex(), kGrades - 1)]->setVisible(true);
}

void EquipMultiSelect::SelectTabAtIndex(DTabView*, unsigned index) {
    m_choice.clear();
    updateTips();
    m_pEquipGrade->setColor(m_model->getEquipColorByGrade(int(index) + 1));
    if (EquipMultiSelectView* page = currentPage()) page->updateEquipView();
    updateSelectAll();
}

void EquipMultiSelect::onSelectAll() {
    m_choice.toggleAll(currentList());
    if (EquipMultiSelectView* page = currentPage()) page->updateEquipView();
    updateSelectAll();
}
