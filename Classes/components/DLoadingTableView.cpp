/*
 * Turns a long pull into a request for more rows. `ccTouchEnded` records the row count, rests the
 * list at the pull distance and tells the delegate; `endLoading` uses that count to place the list
 * at the new rows. The animation sits on a layer inside the container, so it scrolls with the
 * rows.
 */
#include "components/DLoadingTableView.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"

namespace {

constexpr int kZLoading = 1000;
constexpr float kBandMiddle = -25;

}  // namespace

bool DLoadingTableView::init(engine::TableViewDataSource* source, engine::Size viewSize, Node* container) {
    if (!DTableView::init(source, viewSize, container)) return false;
    m_loadingLayer = DLayer::create();
    getContainer()->addChild(m_loadingLayer, kZLoading);
    m_loadingLayer->setPosition({viewSize.height / 2, kBandMiddle});
    return true;
}

void DLoadingTableView::setLoadingEnabled(bool enabled) {
    m_loadingEnabled = enabled;
    m_loadingLayer->setVisible(enabled);
}

void DLoadingTableView::ccTouchEnded(engine::Touch* touch) {
    const engine::Point offset = getContentOffset();
    if (offset.y <= kPullDistance || m_reachTheEnd || !m_loadingEnabled) return DTableView::ccTouchEnded(touch);
    cancelCellTap();
    endDrag();
    m_offsetAtPull = offset;
    setContentOffset({0, kPullDistance}, true);
    // Counted before the delegate is told, as it may add rows at once.
    m_rowsAtPull = getDataSource() ? getDataSource()->numberOfCellsInTableView(this) : 0;
    m_loading = true;
    if (m_loadingDelegate) m_loadingDelegate->startLoading();
    if (m_loadingLayer->getChildren().empty()) {
        if (Node* animation = resources()->getUIAnimate("listloading", sp::ZORDER)) {
            m_loadingLayer->addChild(animation);
        }
    }
}

void DLoadingTableView::endLoading() {
    engine::TableViewDataSource* source = getDataSource();
    const unsigned rows = source ? source->numberOfCellsInTableView(this) : 0;
    if (m_loading) {
        const float rowHeight = source && rows ? source->tableCellSizeForIndex(this, 0).height : 0;
        // Going from 10 to 20 rows of 80 points gives (20 - 10 - 2) * 80 = 640, hence an offset of
        // -640. The counts are made signed because the difference can be negative.
        const auto shown = static_cast<int>(static_cast<float>(int(rows) - int(m_rowsAtPull) - 2) * rowHeight);
        setContentOffset({0, -static_cast<float>(shown)});
        m_loadingLayer->removeAllChildren();
        m_loading = false;
    }
    // With pages of 20, 45 rows mean the end and 40 do not, so a full last page allows one more
    // pull.
    if (m_pageSize) m_reachTheEnd = rows % m_pageSize != 0;
}
