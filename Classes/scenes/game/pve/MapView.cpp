/*
 * Lists a chapter's opened stages, newest first, under an all-star row and sometimes a movie row.
 * Entering asks the model for the chapter's stages; its updates settle the movie row, preload the
 * award icons and then let showStages fill m_stages and the table. The table in turn asks this
 * class for the size and kind of a row and has it filled. Row numbers count from the top of the
 * table, so a stage's row is its index plus the rows above it.
 */
#include "scenes/game/pve/MapView.h"

#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "scenes/game/pve/MapViewCell.h"
#include "scenes/game/pve/StageAward.h"

using namespace pve;

namespace {

constexpr float kAllStarHeight = 100, kMovieHeight = 70;
// Rows that fit below the one brought into view.
constexpr int kRowsBelow = 4;

}  // namespace

bool MapView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/PveMap")) return false;
    m_pveModel = models()->getPveModel();
    m_table = header().setUp<MapRow>(
        false, [this](unsigned row) { return sizeOfRow(row); }, [this](unsigned row) { return kindOfRow(row); });
    // The kinds are added in the order of RowKind, since kindOfRow answers with those numbers and
    // addKind is given none.
    m_table->addKind<AllStarAwardCell>("ui/ccb/pve/pvePowerRewardNode", {this, &MapView::fillRow});
    m_table->addKind<PveMovieCell>("ui/ccb/pve/pveMovie", {this, &MapView::fillRow});
    m_table->addKind<MapViewCell>("ui/ccb/pve/PveMapNode", {this, &MapView::fillStage});
    m_starNormal = engine::TextureCache::shared()->addImage("ui/pve/img_star_n.png");
    m_starLit = engine::TextureCache::shared()->addImage("ui/pve/img_star_h.png");
    observe(m_pveModel, kPveChaptersUpdated, &MapView::onMapsUpdated);
    return true;
}

void MapView::bind(LayoutBinder& layout) { header().bind(layout, false); }

// Uses the model that init fetched. A null chapter leaves the model's remembered chapter as it is.
void MapView::setChapterInfo(ChapterInfo* chapter) {
    if (chapter) m_pveModel->setLastShowChapterID(int(chapter->cid));
    m_chapter.watch(chapter, kPveChapterUpdated, &MapView::onMapsUpdated);
}

void MapView::onEnter() {
    DLayer::onEnter();
    if (m_chapter) m_pveModel->getMaps(m_chapter->cid);
    // Settles the movie row at once when the last stage id is already known, without waiting for
    // the model's event.
    if (m_lastMapId) onMapsUpdated();
    updateView();
}

void MapView::onExit() {
    // The next visit starts with the newest stage opened out: row 2 under a movie row, otherwise
    // row 1.
    m_expandedRow = int(firstStageRow());
    m_stages.clear();
    DLayer::onExit();
}

void MapView::onMapsUpdated() {
    if (!m_chapter) return;
    // With SHOWMOVIE at 5, a cleared chapter 5 has the row and chapter 6 has not. The flag shifts
    // the stage rows by one, so it is set before they are counted.
    m_movieShown = int(m_chapter->cid) <= configInt("SHOWMOVIE") && m_pveModel->isChapterCleared(m_chapter->cid);
    updateView();
}

void MapView::updateView() {
    // Until the chapter is synced there is nothing to list; its update event leads back here.
    if (!m_chapter || !m_chapter->isSynced()) return;
    for (MapInfo* stage : m_pveModel->getUnlockedMapsByChapterId(m_chapter->cid))
        preloadStageAward(AwardPlace::kStageRow, stage->dropType, stage->dropId);
    if (const pve::PrestigeReward* box = m_chapter->getAwardToShow())
        preloadStageAward(AwardPlace::kPrestigeBox, box->type, box->id);
    // The rows and the header's prestige box wait for their icons, a frame or two the first time, rather than decoding
    // them as they fill.
    engine::TextureCache::shared()->whenPreloaded({this, [this] {
                                                       // The icons may be ready only after the view has
                                                       // left, when onExit has already let the stages go.
                                                       if (isRunning()) showStages();
                                                   }});
}

void MapView::showStages() {
    // Asked again, because the chapter can have changed while the icons were loading.
    if (!m_chapter || !m_chapter->isSynced()) return;
    // Built anew each time. Putting each stage at the front turns the model's order round: 1, 2, 3
    // becomes 3, 2, 1.
    m_stages.clear();
    for (MapInfo* stage : m_pveModel->getUnlockedMapsByChapterId(m_chapter->cid))
        m_stages.insert(m_stages.begin(), stage);

    auto target = std::find_if(m_stages.begin(), m_stages.end(), [this](const RefPtr<MapInfo>& stage) {
        // A forced id of 0 means none, and then the newest stage is opened out.
        return m_forceMapId && stage->mapId == m_forceMapId;
    });
    std::size_t index = target == m_stages.end() ? 0 : std::size_t(target - m_stages.begin());
    // A forced stage that has not been run yet gives way to the newest one. The test for an empty
    // list comes first, as there is nothing to index then.
    if (m_stages.empty() || m_stages[index]->times == 0) index = 0;
    // Set before setCount, because sizeOfRow gives this row its open height.
    m_expandedRow = int(index + firstStageRow());
    m_table->setCount(rowCount());

    const int rows = int(rowCount());
    const float top = m_table->minContainerOffset().y;
    // For 12 rows with row 5 opened, 12 - 5 - 4 = 3 stage heights are scrolled out below. Near the
    // end the result turns positive, so it goes through restingOffset before it is used.
    const float wanted = index == 0 ? top : -stageRows::kStageHeight * float(rows - m_expandedRow - kRowsBelow);
    m_table->setContentOffset(m_table->restingOffset({m_table->getContentOffset().x, wanted}));

    header().show();
}

void MapView::onTouchCell(MapViewCell* cell) { toggleOpenRow(m_table.get(), m_expandedRow, cell); }

engine::Size MapView::sizeOfRow(unsigned row) const {
    switch (kindOfRow(row)) {
    case kAllStarRow: return {stageRows::kRowWidth, kAllStarHeight};
    case kMovieRow: return {stageRows::kRowWidth, kMovieHeight};
    default: return stageRows::stageSize(int(row) == m_expandedRow);
    }
}

MapView::RowKind MapView::kindOfRow(unsigned row) const {
    if (row == 0) return kAllStarRow;
    // Row 1 is the movie when that is shown, and otherwise the first stage.
    return row == 1 && m_movieShown ? kMovieRow : kStageRow;
}

void MapView::fillRow(MapRow* row, unsigned) {
    row->setDelegate(m_delegate);
    row->setChapterInfo(m_chapter);
}

void MapView::fillStage(MapViewCell* cell, unsigned index) {
    // Under a movie row, row 2 is stage 0; without one, row 1 is.
    MapInfo* stage = m_stages.at(index - firstStageRow());
    cell->setDelegate(m_delegate);
    // Comes before updateCell, whose drawing takes the star pictures from this view.
    cell->setMapView(this);
    cell->updateCell(stage, int(index) == m_expandedRow);
    // Marks the stage just before the last id: with 205 as the last, 204 carries the mark.
    cell->setNew(stage->mapId + 1 == m_lastMapId);
    cell->setChapterInfo(m_chapter);
}
