/*
 * Lists the gundam materials in a scrolling table, several to a row, and opens a material's
 * compose view on a tap. The sorted materials are copied once in init, and onEnter turns their
 * number into a row count. The table then asks fillCell for each row it needs, which picks that
 * row's materials and hands them with the delegate to the small cells. A tap goes from the small
 * cell straight to the delegate.
 */
#include "scenes/game/gundam/GundamMaterialListView.h"

#include <fmt/format.h>

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/gundam/GundamDelegate.h"

using namespace gundam;

namespace {

const LayoutWidget<GundamMaterialCell> kWidget{"GundamMaterialCell", "ui/ccb/gundam/gundamMaterialCell"};

}  // namespace

void GundamMaterialCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.menu("touchGundamMaterial", {this, &GundamMaterialCell::touchGundamMaterial});
}

// The refresh runs for null too, so that a hidden cell also lets go of its icon.
void GundamMaterialCell::setMaterialInfo(GundamMaterialInfo* material) {
    m_material = material;
    setVisible(material != nullptr);
    updateView();
}

void GundamMaterialCell::updateView() {
    const item::ItemInfo* item = m_material ? m_material->getItemInfo() : nullptr;
    const item::ItemBase* base = item ? item->getBaseInfo() : nullptr;
    fillHolder(m_pContainer, base ? resources()->getItemIcon50P(base->getResID()) : nullptr);
    // With no item data the icon is cleared above, but grade colour and name keep their last
    // values.
    if (!base) return;
    m_pGrade->setColor(models()->getItemModel()->getItemColorByGrade(base->getItemGrade()));
    m_pName->setString(base->getItemName());
}

void GundamMaterialCell::touchGundamMaterial() {
    // A tap here asks for a single piece, unlike a tap on a recipe's ingredient, which passes the
    // count the recipe needs.
    if (m_delegate && m_material) m_delegate->showGundamMaterialCompose(m_material, 1, GundamDelegate::kGundamViewNone);
}

void GundamMaterialListCell::bind(LayoutBinder& layout) {
    // The layout names its cells by place, from m_pMaterialCell0 up to kPerRow - 1, so the layout
    // and kPerRow have to change together.
    for (unsigned place = 0; place < kPerRow; ++place)
        layout.member(fmt::format("m_pMaterialCell{}", place), m_cells[place]);
}

// Takes exactly one entry per place; a null entry hides its cell, which is how a short last row is
// drawn.
void GundamMaterialListCell::setListData(GundamDelegate* delegate,
                                         const std::array<GundamMaterialInfo*, kPerRow>& materials) {
    for (unsigned place = 0; place < kPerRow; ++place) {
        m_cells[place]->setDelegate(delegate);
        m_cells[place]->setMaterialInfo(materials[place]);
    }
}

GundamMaterialListView* GundamMaterialListView::create(GundamDelegate* delegate, engine::Size size) {
    auto* view = engine::construct<GundamMaterialListView>();
    // Callers get null when init fails, so the result needs a test before use.
    return view->init(delegate, size) ? view : nullptr;
}

// The materials are the game's configuration, read once.
bool GundamMaterialListView::init(GundamDelegate* delegate, engine::Size size) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    setContentSize(size);
    models()->getGundamModel()->sortedGundamMaterials(m_materials);
    m_table = ListView<GundamMaterialListCell>::create(size, kRow, "ui/ccb/gundam/gundamMaterialListCell",
                                                       {this, &GundamMaterialListView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    return true;
}

void GundamMaterialListView::onEnter() {
    DLayer::onEnter();
    const unsigned perRow = GundamMaterialListCell::kPerRow;
    // Rounds up so that a partly filled row still counts: 7 materials give (7 + 2) / 3 = 3 rows,
    // and none give 0.
    m_table->setCount((m_materials.size() + perRow - 1) / perRow);
}

void GundamMaterialListView::fillCell(GundamMaterialListCell* cell, unsigned index) {
    std::array<GundamMaterialInfo*, GundamMaterialListCell::kPerRow> row{};
    for (unsigned place = 0; place < row.size(); ++place) {
        // Rows map onto the flat list by index: row 2 covers 6, 7 and 8. With 7 materials only the
        // first place is filled and the other two get null, which also clears what a reused row
        // showed before.
        const unsigned at = index * GundamMaterialListCell::kPerRow + place;
        row[place] = at < m_materials.size() ? m_materials.at(at) : nullptr;
    }
    cell->setListData(m_delegate, row);
}
