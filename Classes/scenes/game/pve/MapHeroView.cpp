#include "scenes/game/pve/MapHeroView.h"

#include "model/DataManager.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroEvents.h"
#include "model/pvehero/PveHeroModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/PveHeroReward.h"
#include "scenes/game/pve/RewardItemBox.h"

using pve::ChapterInfo;
using pveHero::PveHeroMap;

namespace {

constexpr float kRowWidth = 600, kHeaderHeight = 100, kStageHeight = 126, kExpandedHeight = 271;

}  // namespace

bool MapHeroView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/PveMap")) return false;
    m_model = models()->getPveHeroModel();
    m_table = DTableView::create(this, m_pNodeChild->getContentSize());
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pNodeChild->addChild(m_table);
    m_pTitle1->setVisible(false);
    m_pTitle2->setVisible(true);
    m_pRewardItemBox->getTouchEvent()->setCallback({this, [this] {
                                                        if (m_delegate && m_chapter)
                                                            m_delegate->showTouchItem(m_chapter->cid);
                                                    }});
    observe(m_model, kHeropveChaptersUpdated, &MapHeroView::upData);
    return true;
}

void MapHeroView::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChild", m_pNodeChild);
    layout.member("m_ChapterName", m_ChapterName);
    layout.member("m_pLblPlan", m_pLblPlan);
    layout.member("m_pRewardItemBox", m_pRewardItemBox);
    layout.member("m_pTitle1", m_pTitle1);
    layout.member("m_pTitle2", m_pTitle2);
    layout.menu("onTouchArrow", {this, [this] {
                                     if (m_delegate && m_chapter) m_delegate->showChapterView(m_chapter->cid, true);
                                 }});
    layout.menu("changePveTypeCallBack", {this, [this] {
                                              if (m_delegate) m_delegate->showChapterView(false);
                                          }});
}

void MapHeroView::setChapterInfo(ChapterInfo* chapter) {
    m_chapter.watch(chapter, kPveChapterUpdated, &MapHeroView::upDataView);
    if (!chapter) return;
    m_model->setLastShowChapterID(int(chapter->cid));
    m_model->getHeroChapter(chapter->cid);
    m_ChapterName->setString(chapter->name);
}

void MapHeroView::upDataView() {
    if (!m_chapter) return;
    m_pLblPlan->setString(fmt::format("{}/{}", m_chapter->pres, m_chapter->getMaxPrestige()));
    pve::PrestigeReward* box = m_chapter->getAwardToShow();
    m_pRewardItemBox->setInfo(m_chapter, box ? box->vipLv : 0);
}

void MapHeroView::upData() {
    if (!m_chapter) return;
    m_stages = ArrayOf<PveHeroMap>(m_model->findHeroMapsByCid(m_chapter->cid));
    m_table->reloadData();
    if (m_model->getisBattleReward() != 0) return;
    if (PveHeroMap* dealt = m_stages.find([](PveHeroMap* stage) { return !stage->cards.empty(); }))
        openRewardPopup(dealt);
}

void MapHeroView::openRewardPopup(PveHeroMap* stage) {
    PveHeroReward* popup = PveHeroReward::create();
    if (!popup) return;
    popup->setMaxTime(stage->drawMax + 1);
    popup->setFreeMaxTime(stage->drawMax);
    popup->setData(stage->cards, 0, stage->mapId);
    game()->openPopup(popup);
}

void MapHeroView::onTouchCell(MapHeroViewCell* cell) {
    const int row = int(cell->getIdx());
    m_expandedRow = m_expandedRow == row ? -1 : row;
    m_table->updateCellPositions(cell);
    m_table->reloadData();
}

unsigned MapHeroView::numberOfCellsInTableView(engine::TableView*) {
    pveHero::PveHeroChapterInfo* hero = m_chapter ? m_model->findHeroChapterInfoByCid(m_chapter->cid) : nullptr;
    return hero ? std::min<unsigned>(hero->openNum, m_stages.size()) + 1 : 0;
}

engine::Size MapHeroView::tableCellSizeForIndex(engine::TableView*, unsigned index) {
    if (index == 0) return {kRowWidth, kHeaderHeight};
    return {kRowWidth, int(index) == m_expandedRow ? kExpandedHeight : kStageHeight};
}

engine::TableViewCell* MapHeroView::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableViewCell* reused = table->dequeueCell();
    if (index == 0) {
        auto* header = dynamic_cast<pveHeroCondition*>(reused);
        if (!header && !((header = engine::make<pveHeroCondition>()) && header->initRow())) return nullptr;
        header->setChapterInfo(m_chapter);
        header->setMaxNum(m_stages.size());
        header->updateView();
        return header;
    }
    auto* row = dynamic_cast<MapHeroViewCell*>(reused);
    if (!row && !((row = engine::make<MapHeroViewCell>()) && row->initRow())) return nullptr;
    row->setMapHeroView(this);
    row->setDelegate(m_delegate);
    row->updateCell(int(index) == m_expandedRow);
    const unsigned open = numberOfCellsInTableView(table) - 1;
    row->setMapInfo(m_stages.at(open - index));
    return row;
}
