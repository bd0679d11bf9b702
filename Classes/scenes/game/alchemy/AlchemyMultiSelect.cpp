#include "scenes/game/alchemy/AlchemyMultiSelect.h"

#include <fmt/format.h>

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"

using namespace alchemy;

namespace {

constexpr engine::Size kRow{640, 112};
constexpr float kTabGap = 15;
constexpr const char* kCaptions[] = {"font_sheet_green", "font_sheet_blue", "font_sheet_purple", "font_sheet_orange"};
constexpr const char* kGradeWords[] = {"m_pImageTipsGreen", "m_pImageTipsBlue", "m_pImageTipsPurple",
                                       "m_pImageTipsOrange"};

}  // namespace

AlchemyMultiSelectView* AlchemyMultiSelectView::create(AlchemyGrade grade, engine::Size size) {
    auto* view = engine::construct<AlchemyMultiSelectView>();
    return view->init(grade, size) ? view : nullptr;
}

bool AlchemyMultiSelectView::init(AlchemyGrade grade, engine::Size size) {
    if (!DLayer::init()) return false;
    m_grade = grade;
    setContentSize(size);
    m_table = ListView<AlchemySelectViewCell>::create(size, kRow, "ui/ccb/alchemy/alchemyListSelectCell",
                                                      {this, &AlchemyMultiSelectView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    return true;
}

void AlchemyMultiSelectView::onEnter() {
    DLayer::onEnter();
    updateAlchemyView();
    m_table->setContentOffset(m_table->minContainerOffset());
}

void AlchemyMultiSelectView::updateAlchemyView() {
    const ArrayOf<AlchemyCurInfo>* list = m_picker ? m_picker->getAlchemyListByGrade(m_grade) : nullptr;
    m_table->setCount(list ? list->size() : 0);
}

void AlchemyMultiSelectView::fillCell(AlchemySelectViewCell* cell, unsigned index) {
    AlchemyCurInfo* pill = m_picker->getAlchemyListByGrade(m_grade)->at(index);
    cell->setAlchemyInfo(pill);
    cell->setSelected(m_picker->isAlchemySelected(pill));
    cell->setDelegate(this);
}

void AlchemyMultiSelectView::setSelectedCell(AlchemySelectViewCell* cell) {
    AlchemyCurInfo* tapped = cell->getAlchemyInfo();
    m_picker->isAlchemySelected(tapped) ? m_picker->unselectAlchemy(tapped) : m_picker->selectAlchemy(tapped);
    updateAlchemyView();
}

bool AlchemyMultiSelect::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/alchemy/alchemyDecomposeListSelect")) return false;
    m_model = models()->getAlchemyModel();
    m_pConfirmButton->getButton()->setCallback({this, [this] {
                                                    if (m_owner) m_owner->selectedAlchemys(m_choice.chosen());
                                                }});
    m_pCancelButton->getButton()->setCallback({this, [this] {
                                                   if (m_owner) m_owner->selectedAlchemys(nullptr);
                                               }});
    m_tabs = DTabView::create({m_pContainer->getPosition(), m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return false;
    m_tabs->setTopMenuisLeftAlignment(true);
    m_tabs->setDelegate(this);
    for (unsigned grade = 0; grade < kGrades; ++grade) {
        m_pages[grade] = AlchemyMultiSelectView::create(AlchemyGrade(grade + 1), m_pContainer->getContentSize());
        if (!m_pages[grade]) return false;
        m_pages[grade]->setAlchemyMultiSelect(this);
        m_tabs->addTab(m_pages[grade], "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                       fmt::format("ui/common/{}.png", kCaptions[grade]));
    }
    addChild(m_tabs);
    return true;
}

void AlchemyMultiSelect::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pAlchemyGrade", m_pAlchemyGrade);
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pCancelButton", m_pCancelButton);
    layout.member("m_pImageTips", m_pImageTips);
    for (unsigned grade = 0; grade < kGrades; ++grade) layout.member(kGradeWords[grade], m_gradeWords[grade]);
    layout.menu("selectCallback", &AlchemyMultiSelect::selectAllCallback);
}

void AlchemyMultiSelect::onEnter() {
    DLayer::onEnter();
    updateAlchemyList();
    m_tabs->selectedTab(0);
    SelectTabAtIndex(m_tabs, 0);
    observe(m_model, kUpdateAlchemyList, &AlchemyMultiSelect::alchemyListUpdate);
}

const ArrayOf<AlchemyCurInfo>* AlchemyMultiSelect::getAlchemyListByGrade(int grade) const {
    return grade >= 1 && grade <= int(kGrades) ? &m_lists[unsigned(grade - 1)] : nullptr;
}

const ArrayOf<AlchemyCurInfo>* AlchemyMultiSelect::currentList() const {
    return m_tabs ? getAlchemyListByGrade(int(m_tabs->getSelectedIndex()) + 1) : nullptr;
}

AlchemyMultiSelectView* AlchemyMultiSelect::currentPage() const {
    return m_tabs && m_tabs->getSelectedIndex() < kGrades ? m_pages[m_tabs->getSelectedIndex()].get() : nullptr;
}

// Worn pills are never offered.
void AlchemyMultiSelect::updateAlchemyList() {
    if (!m_model->isSynced()) return;
    for (unsigned grade = 0; grade < kGrades; ++grade) {
        m_model->getAlchemyListByGradeIgnoreID(AlchemyGrade(grade + 1), 0, m_lists[grade]);
        m_lists[grade].removeIf([](AlchemyCurInfo* pill) { return pill->isEquiped(); });
    }
}

// The choice is emptied with the lists, and the select-all toggle follows it.
void AlchemyMultiSelect::alchemyListUpdate() {
    updateAlchemyList();
    updateTips();
    m_choice.clear();
    if (AlchemyMultiSelectView* page = currentPage()) page->updateAlchemyView();
    updateSelectAll();
}

void AlchemyMultiSelect::selectAlchemy(AlchemyCurInfo* pill) {
    m_choice.select(pill);
    updateSelectAll();
}

void AlchemyMultiSelect::unselectAlchemy(AlchemyCurInfo* pill) {
    m_choice.unselect(pill);
    updateSelectAll();
}

void AlchemyMultiSelect::updateSelectAll() {
    isSelectAll() ? m_pSelectButton->selected() : m_pSelectButton->unselected();
}

void AlchemyMultiSelect::updateTips() {
    m_pImageTips->setVisible(false);
    for (engine::Node* word : m_gradeWords) word->setVisible(false);
    const ArrayOf<AlchemyCurInfo>* list = currentList();
    if (!list || !list->empty()) return;
    m_pImageTips->setVisible(true);
    m_gradeWords[std::min(m_tabs->getSelectedIndex(), kGrades - 1)]->setVisible(true);
}

void AlchemyMultiSelect::SelectTabAtIndex(DTabView*, unsigned index) {
    m_choice.clear();
    updateTips();
    m_pAlchemyGrade->setColor(m_model->getAlchemyColorByGrade(int(index) + 1));
    if (AlchemyMultiSelectView* page = currentPage()) page->updateAlchemyView();
    updateSelectAll();
}

void AlchemyMultiSelect::selectAllCallback() {
    m_choice.toggleAll(currentList());
    if (AlchemyMultiSelectView* page = currentPage()) page->updateAlchemyView();
    updateSelectAll();
}
