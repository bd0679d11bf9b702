/*
 * Runs the chapter screen: a frame that swaps two list layers under one node, the normal chapter
 * list, and the rows of that list. Each list is created the first time its tab is shown and then
 * kept, so switching tabs only detaches it. A tap travels from a row to its list and from there to
 * the delegate, which opens the map or the reward box. Model events travel the other way: the list
 * recounts its rows when the set of chapters changes, and a row redraws itself when its own
 * chapter does.
 */
#include "scenes/game/pve/ChapterView.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "scenes/game/pve/ChapterHeroListView.h"
#include "scenes/game/pve/ChapterRows.h"
#include "scenes/game/pve/PveDelegate.h"
#include "scenes/game/pve/RewardItemBox.h"

using pve::ChapterInfo;

// The chapter screen

bool ChapterView::init() {
    // The layout and both models have to be ready before showChapterView, which uses m_pNodeChild
    // and asks the hero model whether its campaign is open.
    if (!DLayer::init() || !addLayout("ui/ccb/pve/PveChapter")) return false;
    m_pveModel = models()->getPveModel();
    m_pveHeroModel = models()->getPveHeroModel();
    showChapterView();
    m_pTitle1->setVisible(true);
    m_pTitle2->setVisible(false);
    return true;
}

void ChapterView::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChild", m_pNodeChild);
    layout.member("m_pTitle1", m_pTitle1);
    layout.member("m_pTitle2", m_pTitle2);
    layout.menu("changePveTypeCallBack", &ChapterView::changePveTypeCallBack);
}

// Passes the delegate on to the lists that exist already; a list created later takes m_delegate
// when its tab is first shown.
void ChapterView::setDelegate(PveDelegate* delegate) {
    m_delegate = delegate;
    if (m_list) m_list->setDelegate(delegate);
    if (m_heroList) m_heroList->setDelegate(delegate);
}

void ChapterView::showChapterView() {
    // m_list still holds a reference, so emptying the node detaches the list without destroying
    // it.
    m_pNodeChild->removeAllChildren();
    if (!m_list && (m_list = ChapterListView::create())) m_list->setDelegate(m_delegate);
    const bool heroOpen = m_pveHeroModel->isOpenHeroPve();
    m_pTitle1->setVisible(heroOpen);
    m_pTitle2->setVisible(false);
    m_heroShown = false;
    if (m_list) m_pNodeChild->addChild(m_list);
}

void ChapterView::showHeroChapterView() {
    m_pNodeChild->removeAllChildren();
    if (!m_heroList && (m_heroList = ChapterHeroListView::create())) m_heroList->setDelegate(m_delegate);
    m_pTitle1->setVisible(false);
    m_pTitle2->setVisible(true);
    m_heroShown = true;
    if (m_heroList) m_pNodeChild->addChild(m_heroList);
}

// Acts on the tab that is showing, so a caller that wants the other tab must switch first, as
// changePveTypeCallBack does. For chapter 3 the normal list asks for a vertical offset of (1 - 3)
// * 135 = -270, which restingOffset then adjusts to the list.
void ChapterView::rotateTo(unsigned cid) {
    if (m_heroShown) {
        m_heroListIndex = cid;
        if (m_heroList) m_heroList->rotateTo(cid);
    } else if (m_list) {
        m_listIndex = cid;
        m_list->rotateTo(cid);
    }
}

void ChapterView::changePveTypeCallBack() {
    if (!m_pveHeroModel->isOpenHeroPve()) return;
    if (m_heroShown) {
        showChapterView();
        rotateTo(unsigned(m_pveModel->getLastShowChapterID()));
    } else {
        showHeroChapterView();
        rotateTo(unsigned(m_pveHeroModel->getLastShowChapterID()));
    }
}

// The list

bool ChapterListView::init() {
    if (!DLayer::init()) return false;
    m_pveModel = models()->getPveModel();
    m_table =
        chapterRows::addTo<ChapterViewCell>(this, "ui/ccb/pve/PveChapterNode", {this, &ChapterListView::fillCell});
    // updateView uses m_table, so the table must exist before the observer is added.
    observe(m_pveModel, kPveChaptersUpdated, &ChapterListView::updateView, Refresh::now);
    return true;
}

void ChapterListView::fillCell(ChapterViewCell* cell, unsigned index) {
    const auto& opened = m_pveModel->getOpenChapters();
    cell->setChapterListView(this);
    // Turns the order round: with 12 open chapters, row 0 takes entry 11 and row 11 takes entry 0.
    // The index must stay below the number of open chapters, or the subtraction wraps.
    cell->updateCell(opened.at(opened.size() - 1 - index));
}

void ChapterListView::rotateTo(unsigned cid) {
    m_rotateIndex = cid;
    chapterRows::rotateTo(m_table.get(), cid);
}

void ChapterListView::updateView() {
    // The count is set first, because the resting offset depends on how long the list is.
    m_table->setCount(m_pveModel->getOpenChapters().size());
    rotateTo(m_rotateIndex);
}

void ChapterListView::touchChapterCell(unsigned cid) {
    // The chapter is looked up again at the tap; one that is unknown or not opened is ignored.
    ChapterInfo* chapter = m_pveModel->getChapterInfo(cid);
    if (m_delegate && chapter && chapter->opened) m_delegate->showMapView(cid);
}

void ChapterListView::onTouchEquip(unsigned cid) {
    if (m_delegate) m_delegate->showTouchItem(cid);
}

// A cell

void ChapterViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pBackground", m_pBackground);
    layout.member("m_pLblPlan", m_pLblPlan);
    layout.member("m_pArrow", m_pArrow);
    layout.member("m_ChapterName", m_ChapterName);
    layout.member("m_pRewardItemBox", m_pRewardItemBox);
    layout.member("m_pThreeStar", m_pThreeStar);
    layout.member("m_pThreeStarEat", m_pThreeStarEat);
    layout.member("m_pIsReceived", m_pIsReceived);
    layout.menu("onTouchArrow", &ChapterViewCell::onTouchArrow);
}

void ChapterViewCell::updateCell(ChapterInfo* chapter) {
    m_pRewardItemBox->getTouchEvent()->setCallback({this, &ChapterViewCell::onTouchEquip});
    // Refilling a row with the chapter it already shows keeps the existing watch.
    if (chapter != m_chapter.get()) m_chapter.watch(chapter, kPveChapterUpdated, &ChapterViewCell::updateView);
}

void ChapterViewCell::updateView() {
    if (!m_chapter) return;
    chapterRows::showChapter(m_pBackground, m_ChapterName, *m_chapter);
    m_pLblPlan->setString(fmt::format("{}/{}", m_chapter->pres, m_chapter->getMaxPrestige()));
    const bool allStars = m_chapter->canGetAllStarReward();
    m_pThreeStarEat->setVisible(allStars);
    // A claimable all-star reward shows both marks; once gradeAward is set and nothing is left to
    // claim, m_pThreeStar stays alone.
    m_pThreeStar->setVisible(allStars || m_chapter->gradeAward);
    // The setting is an inclusive limit: with SHOWMOVIE at 5, chapter 5 can show this mark and
    // chapter 6 cannot.
    m_pIsReceived->setVisible(m_chapter->canGetMovieReward() && int(m_chapter->cid) <= configInt("SHOWMOVIE"));
    pve::PrestigeReward* box = m_chapter->getAwardToShow();
    m_pRewardItemBox->setVisible(box);
    // Without a box to show, the widget is hidden and keeps its previous contents, so it must not
    // be read as the chapter's state.
    if (box) m_pRewardItemBox->setInfo(m_chapter, box->vipLv);
}

void ChapterViewCell::onTouchArrow() {
    if (m_list && m_chapter) m_list->touchChapterCell(m_chapter->cid);
}

void ChapterViewCell::onTouchEquip() {
    if (m_list && m_chapter) m_list->onTouchEquip(m_chapter->cid);
}
