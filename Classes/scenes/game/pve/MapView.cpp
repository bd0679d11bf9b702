#include "scenes/game/pve/MapView.h"

#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "scenes/game/pve/MapViewCell.h"
#include "scenes/game/pve/PveDelegate.h"
#include "scenes/game/pve/RewardItemBox.h"

using namespace pve;

namespace {

constexpr float kRowWidth = 600, kAllStarHeight = 100, kMovieHeight = 70;
constexpr float kStageHeight = 126, kExpandedHeight = 271;
// Rows that fit below the one brought into view.
constexpr int kRowsBelow = 4;

}  // namespace

bool MapView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/PveMap")) return false;
    m_pveModel = models()->getPveModel();
    m_table = DTableView::create(this, m_pNodeChild->getContentSize());
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pNodeChild->addChild(m_table);
    m_pRewardItemBox->getTouchEvent()->setCallback({this, [this] {
                                                        if (m_delegate && m_chapter)
                                                            m_delegate->showTouchItem(m_chapter->cid);
                                                    }});
    m_starNormal = engine::TextureCache::shared()->addImage("ui/pve/img_star_n.png");
    m_starLit = engine::TextureCache::shared()->addImage("ui/pve/img_star_h.png");
    m_pTitle1->setVisible(models()->getPveHeroModel()->isOpenHeroPve());
    m_pTitle2->setVisible(false);
    observe(m_pveModel, kPveChaptersUpdated, &MapView::onMapsUpdated);
    return true;
}

void MapView::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChild", m_pNodeChild);
    layout.member("m_ChapterName", m_ChapterName);
    layout.member("m_pLblPlan", m_pLblPlan);
    layout.member("m_pRewardItemBox", m_pRewardItemBox);
    layout.member("m_pTitle1", m_pTitle1);
    layout.member("m_pTitle2", m_pTitle2);
    layout.menu("onTouchArrow", {this, [this] {
                                     if (m_delegate && m_chapter) m_delegate->showChapterView(m_chapter->cid, false);
                                 }});
    layout.menu("changePveTypeCallBack", {this, [this] {
                                              if (m_delegate && models()->getPveHeroModel()->isOpenHeroPve())
                                                  m_delegate->showChapterView(true);
                                          }});
}

void MapView::setChapterInfo(ChapterInfo* chapter) {
    if (chapter) m_pveModel->setLastShowChapterID(int(chapter->cid));
    m_chapter.watch(chapter, kPveChapterUpdated, &MapView::onMapsUpdated);
}

void MapView::onEnter() {
    DLayer::onEnter();
    if (m_chapter) m_pveModel->getMaps(m_chapter->cid);
    if (m_lastMapId) onMapsUpdated();
    updateView();
}

void MapView::onExit() {
    m_expandedRow = int(firstStageRow());
    m_stages.clear();
    DLayer::onExit();
}

void MapView::onMapsUpdated() {
    if (!m_chapter) return;
    m_movieShown = int(m_chapter->cid) <= configInt("SHOWMOVIE") && m_pveModel->isChapterCleared(m_chapter->cid);
    updateView();
}

void MapView::updateView() {
    if (!m_chapter || !m_chapter->isSynced()) return;
    m_stages.clear();
    for (MapInfo* stage : m_pveModel->getUnlockedMapsByChapterId(m_chapter->cid))
        m_stages.insert(m_stages.begin(), stage);

    auto target = std::find_if(m_stages.begin(), m_stages.end(), [this](const RefPtr<MapInfo>& stage) {
        return m_forceMapId && stage->mapId == m_forceMapId;
    });
    std::size_t index = target == m_stages.end() ? 0 : std::size_t(target - m_stages.begin());
    if (m_stages.empty() || m_stages[index]->times == 0) index = 0;
    m_expandedRow = int(index + firstStageRow());
    m_table->reloadData();

    const int rows = int(numberOfCellsInTableView(m_table));
    const float top = m_table->minContainerOffset().y;
    const float wanted = index == 0 ? top : -kStageHeight * float(rows - m_expandedRow - kRowsBelow);
    m_table->setContentOffset(m_table->restingOffset({m_table->getContentOffset().x, wanted}));

    m_pLblPlan->setString(fmt::format("{}/{}", m_chapter->pres, m_chapter->getMaxPrestige()));
    PrestigeReward* box = m_chapter->getAwardToShow();
    m_pRewardItemBox->setInfo(m_chapter, box ? box->vipLv : 0);
    m_ChapterName->setString(m_chapter->name);
}

void MapView::onTouchCell(MapViewCell* cell) {
    const int row = int(cell->getIdx());
    m_expandedRow = m_expandedRow == row ? -1 : row;
    m_table->updateCellPositions(cell);
    m_table->reloadData();
}

unsigned MapView::numberOfCellsInTableView(engine::TableView*) { return unsigned(m_stages.size()) + firstStageRow(); }

engine::Size MapView::tableCellSizeForIndex(engine::TableView*, unsigned index) {
    if (index == 0) return {kRowWidth, kAllStarHeight};
    if (index == 1 && m_movieShown) return {kRowWidth, kMovieHeight};
    return {kRowWidth, int(index) == m_expandedRow ? kExpandedHeight : kStageHeight};
}

// Rows of the other kinds that come back from the table are let go.
template <class Row>
Row* MapView::rowFor(engine::TableView* table, const char* layout) {
    auto* row = dynamic_cast<Row*>(table->dequeueCell());
    if (!row && (row = engine::make<Row>()) && !row->addLayout(layout)) return nullptr;
    if (row) row->setDelegate(m_delegate);
    return row;
}

engine::TableViewCell* MapView::tableCellAtIndex(engine::TableView* table, unsigned index) {
    MapRow* row = nullptr;
    if (index == 0) {
        row = rowFor<AllStarAwardCell>(table, "ui/ccb/pve/pvePowerRewardNode");
    } else if (index == 1 && m_movieShown) {
        row = rowFor<PveMovieCell>(table, "ui/ccb/pve/pveMovie");
    } else if (auto* cell = rowFor<MapViewCell>(table, "ui/ccb/pve/PveMapNode")) {
        MapInfo* stage = m_stages.at(index - firstStageRow());
        cell->setMapView(this);
        cell->updateCell(stage, int(index) == m_expandedRow);
        cell->setNew(stage->mapId + 1 == m_lastMapId);
        row = cell;
    }
    if (row) row->setChapterInfo(m_chapter);
    return row;
}
