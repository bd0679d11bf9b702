/*
 * Lists the unlocked chapters of the hero trials, the latest first, with a pip for each stage. The
 * campaign model supplies the chapters and the hero model the unlocked count and the progress, so
 * an update of either refreshes the list once the campaign is synced. A tap on a row's arrow goes
 * to the list, which asks its delegate for the chapter's map.
 */
#include "scenes/game/pve/ChapterHeroListView.h"

#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroEvents.h"
#include "model/pvehero/PveHeroModel.h"
#include "scenes/game/pve/ChapterRows.h"
#include "scenes/game/pve/PveHeroNodes.h"

using pve::ChapterInfo;

// The list

bool ChapterHeroListView::init() {
    if (!DLayer::init()) return false;
    m_pveModel = models()->getPveModel();
    m_pveHeroModel = models()->getPveHeroModel();
    m_table = chapterRows::addTo<ChapterHeroViewCell>(this, "ui/ccb/pve/PveChapterHeroNode",
                                                      {this, &ChapterHeroListView::fillCell});
    observe(m_pveModel, kPveChaptersUpdated, &ChapterHeroListView::onChaptersUpdated);
    observe(m_pveHeroModel, kHeropveGetChapters, &ChapterHeroListView::onChaptersUpdated);
    return true;
}

void ChapterHeroListView::onEnter() {
    DLayer::onEnter();
    m_pveHeroModel->getHeroChapters();
}

// The rows are the campaign's chapters, so they wait for its list.
void ChapterHeroListView::onChaptersUpdated() {
    if (m_pveModel->isSynced()) updateView();
}

void ChapterHeroListView::updateView() {
    const unsigned unlocked = m_pveHeroModel->getUnLockChapterNum();
    // The two models update separately, so the count is capped at the chapters that the campaign
    // has.
    m_table->setCount(std::min<std::size_t>(unlocked, m_pveModel->getAllChapters().size()));
    // Turns to the remembered row again after the count has been set.
    rotateTo(m_rotateIndex);
}

void ChapterHeroListView::fillCell(ChapterHeroViewCell* cell, unsigned index) {
    const ArrayOf<ChapterInfo> chapters = m_pveModel->getAllChapters();
    // Has to give the same count as updateView, or the reversed index below would be off.
    const unsigned count = std::min<unsigned>(m_pveHeroModel->getUnLockChapterNum(), chapters.size());
    cell->setChapterListView(this);
    // Reverses the order: with 5 unlocked of 8 chapters, row 0 shows chapters[4] and row 4 shows
    // chapters[0].
    cell->updateCell(chapters.at(count - index - 1));
}

void ChapterHeroListView::rotateTo(unsigned index) {
    m_rotateIndex = index;
    chapterRows::rotateTo(m_table.get(), index);
}

void ChapterHeroListView::touchChapterCell(unsigned cid) {
    // An unknown chapter or one not opened yet ignores the tap.
    ChapterInfo* chapter = m_pveModel->getChapterInfo(cid);
    if (m_delegate && chapter && chapter->opened) m_delegate->showMapHeroView(cid);
}

// A row

void ChapterHeroViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pBackground", m_pBackground);
    layout.member("m_pArrow", m_pArrow);
    layout.member("m_ChapterName", m_ChapterName);
    layout.member("m_pThreeStar", m_pThreeStar);
    layout.member("m_pThreeStarEat", m_pThreeStarEat);
    layout.member("m_pIsReceived", m_pIsReceived);
    layout.member("m_pCanImg", m_pCanImg);
    layout.members("m_pcondition{}", m_pips);
    layout.menu("onTouchArrow", &ChapterHeroViewCell::onTouchArrow);
}

void ChapterHeroViewCell::updateCell(ChapterInfo* chapter) {
    // A refill with the same chapter keeps the watch it has instead of setting it up again.
    if (chapter != m_chapter.get()) m_chapter.watch(chapter, kPveChapterUpdated, &ChapterHeroViewCell::updateView);
}

void ChapterHeroViewCell::updateView() {
    if (!m_chapter) return;
    chapterRows::showChapter(m_pBackground, m_ChapterName, *m_chapter);
    for (auto& pip : m_pips) pip->setVisible(false);
    pveHero::PveHeroChapterInfo* hero = models()->getPveHeroModel()->findHeroChapterInfoByCid(m_chapter->cid);
    // Set before the early return, so a reused row without trials does not keep the reward picture
    // of another chapter.
    m_pCanImg->setVisible(hero && hero->canReward());
    if (!hero) return logWarning("chapter {} has no hero trials", m_chapter->cid);
    // The last pips stand for the stages, the met conditions first.
    const unsigned stages = std::min<unsigned>(hero->maps.size(), kPips), met = unsigned(hero->achieves.size());
    for (unsigned k = 0; k < stages; ++k) {
        // With 3 stages and 2 met conditions, the pips from kPips - 3 to kPips - 1 show and the
        // first two of them are complete. The cap on stages keeps the unsigned index from
        // wrapping.
        PveHeroCondition* pip = m_pips[kPips - stages + k];
        pip->setVisible(true);
        pip->setIsComplete(k < met);
    }
}

void ChapterHeroViewCell::onTouchArrow() {
    if (m_list && m_chapter) m_list->touchChapterCell(m_chapter->cid);
}
