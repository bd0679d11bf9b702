/*
 * Shows the top ranks in a table whose row 0 is a header with a cell kind and height of its own.
 * Row and rank share one index, so row 3 shows rank 3. The ranks are read from the model on entry
 * and dropped on exit.
 */
#include "scenes/game/pvp/PvpTopRankView.h"

#include "model/DataManager.h"
#include "model/pvp/PvpModel.h"

namespace {

constexpr float kWidth = 640;
constexpr engine::Size kViewSize{kWidth, 700};
constexpr engine::Point kPlace{0, -37};
constexpr float kHeaderHeight = 122, kRowHeight = 112;

}  // namespace

bool PvpTopRankView::init(PvpDelegate* delegate) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    m_model = models()->getPvpModel();
    m_table = ListView<ListCell>::create(
        kViewSize, [](unsigned row) { return engine::Size(kWidth, row == 0 ? kHeaderHeight : kRowHeight); },
        [](unsigned row) { return row == 0 ? 0u : 1u; });
    // The kind numbers given above follow the order of these two calls, 0 for the header and 1 for
    // a player, so they must not be swapped.
    m_table->addKind<PvpTopRank0Cell>("ui/ccb/pvp/pvpRankNo1Cell", {});
    m_table->addKind<PvpTopRankCell>("ui/ccb/pvp/pvpPlayerCell", {this, &PvpTopRankView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setPosition(kPlace);
    addChild(m_table);
    return true;
}

void PvpTopRankView::onEnter() {
    DLayer::onEnter();
    updateView();
}

void PvpTopRankView::onExit() {
    DLayer::onExit();
    m_ranks.clear();
    m_table->setCount(0);
}

void PvpTopRankView::updateView() {
    if (!m_model->isSynced()) return;
    m_model->getTopRanks(m_ranks);
    // The blank entry makes the size count the header as well: ten ranks give eleven rows.
    m_ranks.set(0, pvp::ChTargetInfo::create());
    m_table->setCount(m_ranks.size());
    m_table->scrollToRow(0);
}

void PvpTopRankView::fillCell(PvpTopRankCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->setTargetInfo(m_ranks.at(index));
}
