/*
 * Fits the shared grade picker to gundams: it supplies the pages, the list and tint of each grade,
 * and what confirming does. The marks live in the base class, and a tapped cell reaches them
 * through its page. Confirming may ask first, then sends the marked ids in one request.
 */
#include "scenes/game/gundam/GundamMultiDecomposeView.h"

#include <json/value.h>

#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "network/HttpClient.h"

using namespace gundam;

bool GundamMultiDecomposeView::init() {
    // Set before initPicker, because fillList and tintGrade read the model without a null test.
    m_model = models()->getGundamModel();
    return initPicker("ui/ccb/gundam/gundamDecomposeListSelect", m_model, GRADE_TWO, kGrades);
}

void GundamMultiDecomposeView::onEnter() {
    GradeMultiSelect::onEnter();
    observe(m_model, kGundamListUpdate, &GundamMultiDecomposeView::gundamListUpdate);
}

GundamMultiDecomposeView::Page* GundamMultiDecomposeView::createPage(int grade, engine::Size size) {
    GundamMultiSelectView* page = GundamMultiSelectView::create(GUNDAM_GRADE(grade), size);
    // The page passes its taps on to this picker, so it has to know it before any cell is tapped.
    if (page) page->setGundamMultiDecomposeView(this);
    return page;
}

// Gundams on a line-up position are never offered.
void GundamMultiDecomposeView::fillList(int grade, ArrayOf<GundamInfo>& list) const {
    ArrayOf<GundamInfo> all;
    m_model->sortedGundams(all);
    for (GundamInfo* gundam : all) {
        const GundamBaseInfo* base = gundam->getBaseInfo();
        // Gundams without base info are left out as well, having no grade to compare. The model's
        // sort order is kept within each grade.
        if (base && base->getGrade() == grade && gundam->getFid() == 0) list.add(gundam);
    }
}

void GundamMultiDecomposeView::tintGrade(engine::Node* tint, int grade) const {
    if (const GundamGradeInfo* info = m_model->getGradeInfoByGrade(grade)) tint->setColor(info->getColor());
}

void GundamMultiDecomposeView::confirmCallback() {
    const ArrayOf<GundamInfo> marked(chosen());
    // A single gundam that needs confirming is enough to bring up the prompt for the whole batch.
    const bool rare = marked.find([](GundamInfo* gundam) { return gundam->needConfirmDecompose(); }) != nullptr;
    prompts::confirmIf(rare, "ConfirmGundamDecompose", {this, &GundamMultiDecomposeView::confirmDecompose});
}

void GundamMultiDecomposeView::confirmDecompose() {
    // The marks are read again here, as the prompt may have stood open in between; with none left
    // nothing is sent.
    const ArrayOf<GundamInfo> marked(chosen());
    if (marked.empty()) return;
    Json::Value ids(Json::arrayValue);
    for (const GundamInfo* gundam : marked) ids.append(gundam->getId());
    httpClient()->decomposeGundam(ids);
}

void GundamMultiDecomposeView::cancelCallback() { removeFromParent(); }

GundamMultiSelectView* GundamMultiSelectView::create(GUNDAM_GRADE grade, engine::Size size) {
    auto* view = engine::construct<GundamMultiSelectView>();
    return view->initPage(grade, size, GundamSelectListView::kRow, "ui/ccb/gundam/gundamListSelectCell") ? view
                                                                                                         : nullptr;
}

void GundamMultiSelectView::fill(GundamSelectCell* cell, GundamInfo* gundam) {
    cell->setData(gundam);
    // The callback holds the cell and not the gundam: cellSelected reads the cell's data at the
    // tap, so a reused row toggles the gundam it shows now.
    cell->setOnSelect({this, [this, cell] { cellSelected(cell); }});
}
