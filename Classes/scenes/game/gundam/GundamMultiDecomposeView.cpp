#include "scenes/game/gundam/GundamMultiDecomposeView.h"

#include <fmt/format.h>
#include <json/value.h>

#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "network/HttpClient.h"

using namespace gundam;

namespace {

constexpr float kTabGap = 15;
constexpr int kFirstGrade = GRADE_TWO;
constexpr const char* kCaptions[] = {"font_sheet_blue", "font_sheet_purple", "font_sheet_orange"};
constexpr const char* kGradeWords[] = {"m_pImageTipsBlue", "m_pImageTipsPurple", "m_pImageTipsOrange"};

}  // namespace

GundamMultiSelectView* GundamMultiSelectView::create(GUNDAM_GRADE grade, engine::Size size) {
    auto* view = engine::construct<GundamMultiSelectView>();
    return view->init(grade, size) ? view : nullptr;
}

bool GundamMultiSelectView::init(GUNDAM_GRADE grade, engine::Size size) {
    if (!DLayer::init()) return false;
    m_grade = grade;
    setContentSize(size);
    m_table = ListView<GundamSelectCell>::create(size, GundamSelectListView::kRow, "ui/ccb/gundam/gundamListSelectCell",
                                                 {this, &GundamMultiSelectView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    return true;
}

void GundamMultiSelectView::updateGundamView() {
    const ArrayOf<GundamInfo>* list = m_owner ? m_owner->getGundamListByGrade(m_grade) : nullptr;
    m_table->setCount(list ? list->size() : 0);
}

void GundamMultiSelectView::fillCell(GundamSelectCell* cell, unsigned index) {
    GundamInfo* gundam = m_owner->getGundamListByGrade(m_grade)->at(index);
    cell->setData(gundam);
    cell->setSelected(m_owner->isGundamSelected(gundam));
    cell->setOnSelect({this, [this, cell] { cellSelected(cell); }});
}

void GundamMultiSelectView::cellSelected(GundamSelectCell* cell) {
    if (m_owner) m_owner->selectGundam(cell->getData());
    updateGundamView();
}

bool GundamMultiDecomposeView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundamDecomposeListSelect")) return false;
    m_model = models()->getGundamModel();
    m_pConfirmButton->getButton()->setCallback({this, &GundamMultiDecomposeView::confirmCallback});
    m_pCancelButton->getButton()->setCallback({this, [this] { removeFromParent(); }});
    m_tabs = DTabView::create({m_pContainer->getPosition(), m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return false;
    m_tabs->setTopMenuisLeftAlignment(true);
    m_tabs->setDelegate(this);
    for (unsigned place = 0; place < kGrades; ++place) {
        m_pages[place] =
            GundamMultiSelectView::create(GUNDAM_GRADE(kFirstGrade + int(place)), m_pContainer->getContentSize());
        if (!m_pages[place]) return false;
        m_pages[place]->setGundamMultiDecomposeView(this);
        m_tabs->addTab(m_pages[place], "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                       fmt::format("ui/common/{}.png", kCaptions[place]));
    }
    addChild(m_tabs);
    return true;
}

void GundamMultiDecomposeView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSelectButton", m_pSelectButton);
    layout.member("m_pEquipGrade", m_pEquipGrade);
    layout.member("m_pConfirmButton", m_pConfirmButton);
    layout.member("m_pCancelButton", m_pCancelButton);
    layout.member("m_pImageTips", m_pImageTips);
    layout.member("m_pImageTipsGreen", m_pImageTipsGreen);
    for (unsigned place = 0; place < kGrades; ++place) layout.member(kGradeWords[place], m_gradeWords[place]);
    layout.menu("selectCallback", {this, &GundamMultiDecomposeView::selectAllCallback});
}

void GundamMultiDecomposeView::onEnter() {
    DLayer::onEnter();
    updateGundamList();
    m_tabs->selectedTab(0);
    SelectTabAtIndex(m_tabs, 0);
    observe(m_model, kGundamListUpdate, &GundamMultiDecomposeView::gundamListUpdate);
}

const ArrayOf<GundamInfo>* GundamMultiDecomposeView::getGundamListByGrade(int grade) const {
    const int place = grade - kFirstGrade;
    return place >= 0 && place < int(kGrades) ? &m_lists[unsigned(place)] : nullptr;
}

const ArrayOf<GundamInfo>* GundamMultiDecomposeView::currentList() const {
    return m_tabs ? getGundamListByGrade(int(m_tabs->getSelectedIndex()) + kFirstGrade) : nullptr;
}

GundamMultiSelectView* GundamMultiDecomposeView::currentPage() const {
    return m_tabs && m_tabs->getSelectedIndex() < kGrades ? m_pages[m_tabs->getSelectedIndex()].get() : nullptr;
}

// Gundams on a line-up position are never offered.
void GundamMultiDecomposeView::updateGundamList() {
    if (!m_model->isSynced()) return;
    ArrayOf<GundamInfo> all;
    m_model->sortedGundams(all);
    for (ArrayOf<GundamInfo>& list : m_lists) list.clear();
    for (GundamInfo* gundam : all) {
        const GundamBaseInfo* base = gundam->getBaseInfo();
        const ArrayOf<GundamInfo>* list = base ? getGundamListByGrade(base->getGrade()) : nullptr;
        if (list && gundam->getFid() == 0) list->add(gundam);
    }
}

void GundamMultiDecomposeView::gundamListUpdate() {
    m_choice.clear();
    updateGundamList();
    updateSelectAll();
    updateTips();
    if (GundamMultiSelectView* page = currentPage()) page->updateGundamView();
}

void GundamMultiDecomposeView::selectGundam(GundamInfo* gundam) {
    m_choice.isSelected(gundam) ? m_choice.unselect(gundam) : m_choice.select(gundam);
    updateSelectAll();
}

void GundamMultiDecomposeView::updateSelectAll() {
    isSelectAll() ? m_pSelectButton->selected() : m_pSelectButton->unselected();
}

void GundamMultiDecomposeView::updateTips() {
    m_pImageTips->setVisible(false);
    m_pImageTipsGreen->setVisible(false);
    for (engine::Node* word : m_gradeWords) word->setVisible(false);
    const ArrayOf<GundamInfo>* list = currentList();
    if (!list || !list->empty()) return;
    m_pImageTips->setVisible(true);
    m_gradeWords[std::min(m_tabs->getSelectedIndex(), kGrades - 1)]->setVisible(true);
}

void GundamMultiDecomposeView::SelectTabAtIndex(DTabView*, unsigned index) {
    m_choice.clear();
    updateTips();
    if (const GundamGradeInfo* grade = m_model->getGradeInfoByGrade(int(index) + kFirstGrade))
        m_pEquipGrade->setColor(grade->getColor());
    if (GundamMultiSelectView* page = currentPage()) page->updateGundamView();
    updateSelectAll();
}

void GundamMultiDecomposeView::selectAllCallback() {
    m_choice.toggleAll(currentList());
    if (GundamMultiSelectView* page = currentPage()) page->updateGundamView();
    updateSelectAll();
}

void GundamMultiDecomposeView::confirmCallback() {
    const ArrayOf<GundamInfo> chosen(m_choice.chosen());
    const bool rare = chosen.find([](GundamInfo* gundam) { return gundam->needConfirmDecompose(); }) != nullptr;
    prompts::confirmIf(rare, "ConfirmGundamDecompose", {this, &GundamMultiDecomposeView::confirmDecompose});
}

void GundamMultiDecomposeView::confirmDecompose() {
    const ArrayOf<GundamInfo> chosen(m_choice.chosen());
    if (chosen.empty()) return;
    Json::Value ids(Json::arrayValue);
    for (const GundamInfo* gundam : chosen) ids.append(gundam->getId());
    httpClient()->decomposeGundam(ids);
}
