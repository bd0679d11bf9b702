/*
 * Runs the stage list of one hero chapter. Setting a chapter starts a watch on it, records it as
 * the last shown and asks the model for its data; the model's update event then rebuilds the stage
 * array and the row count. Row 0 is the chapter's header and the rows below are open stages in
 * reverse order. The same update also brings back the card popup for a stage whose cards are still
 * there.
 */
#include "scenes/game/pve/MapHeroView.h"

#include "model/DataManager.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroEvents.h"
#include "model/pvehero/PveHeroModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/PveHeroReward.h"

using pve::ChapterInfo;
using pveHero::PveHeroMap;

bool MapHeroView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/PveMap")) return false;
    m_model = models()->getPveHeroModel();
    m_table = header().setUp<ListCell>(
        true,
        [this](unsigned row) {
            return row == 0 ? engine::Size{stageRows::kRowWidth, stageRows::kHeaderHeight}
                            : stageRows::stageSize(int(row) == m_expandedRow);
        },
        [](unsigned row) { return row == 0 ? 0 : 1; });
    m_table->addKind<pveHeroCondition>("", {this, &MapHeroView::fillHeader});
    m_table->addKind<MapHeroViewCell>("", {this, &MapHeroView::fillStage});
    observe(m_model, kHeropveChaptersUpdated, &MapHeroView::upData);
    return true;
}

void MapHeroView::bind(LayoutBinder& layout) { header().bind(layout, true); }

void MapHeroView::setChapterInfo(ChapterInfo* chapter) {
    m_chapter.watch(chapter, kPveChapterUpdated, &MapHeroView::upDataView);
    if (!chapter) return;
    // The chapter screen reads this id back when its tab switches to the hero list.
    m_model->setLastShowChapterID(int(chapter->cid));
    m_model->getHeroChapter(chapter->cid);
}

void MapHeroView::upDataView() { header().show(); }

void MapHeroView::upData() {
    if (!m_chapter) return;
    // Replaced before the count is set, because rowCount and the fill callbacks read it.
    m_stages = ArrayOf<PveHeroMap>(m_model->findHeroMapsByCid(m_chapter->cid));
    m_table->setCount(rowCount());
    // While the model reports a battle reward, the popup is not opened from here.
    if (m_model->getisBattleReward() != 0) return;
    if (PveHeroMap* dealt = m_stages.find([](PveHeroMap* stage) { return !stage->cards.empty(); }))
        openRewardPopup(dealt);
}

void MapHeroView::openRewardPopup(PveHeroMap* stage) {
    PveHeroReward* popup = PveHeroReward::create();
    if (!popup) return;
    // Allows one draw beyond the free ones: a drawMax of 3 gives 3 free draws and 4 in all.
    popup->setMaxTime(stage->drawMax + 1);
    popup->setFreeMaxTime(stage->drawMax);
    popup->setData(stage->cards, 0, stage->mapId);
    game()->openPopup(popup);
}

void MapHeroView::onTouchCell(MapHeroViewCell* cell) { toggleOpenRow(m_table.get(), m_expandedRow, cell); }

unsigned MapHeroView::rowCount() const {
    pveHero::PveHeroChapterInfo* hero = m_chapter ? m_model->findHeroChapterInfoByCid(m_chapter->cid) : nullptr;
    // Caps the open stages at those loaded and adds the header: 3 open out of 5 give 4 rows.
    // Without hero chapter data there are no rows, not even the header.
    return hero ? std::min<unsigned>(hero->openNum, m_stages.size()) + 1 : 0;
}

void MapHeroView::fillHeader(pveHeroCondition* header, unsigned) {
    header->setChapterInfo(m_chapter);
    header->setMaxNum(m_stages.size());
    header->updateView();
}

void MapHeroView::fillStage(MapHeroViewCell* row, unsigned index) {
    row->setMapHeroView(this);
    row->setDelegate(m_delegate);
    row->updateCell(int(index) == m_expandedRow);
    // With 4 rows, row 1 takes stage 2 and row 3 takes stage 0, so the newest open stage lies just
    // below the header.
    row->setMapInfo(m_stages.at(rowCount() - 1 - index));
}
