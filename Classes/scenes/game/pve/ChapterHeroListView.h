/*
 * Presents the hero chapters as a scrolling list, with one layer for the list and one cell type
 * for its rows. The layer holds the table by a strong reference, while a row points back to the
 * layer, and the layer to its delegate, through weak references, so neither link keeps its target
 * alive. A row has a watch on its own chapter, apart from the list's handler for changes to the
 * set of chapters.
 */
#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/pve/PveInfo.h"
#include "scenes/game/pve/PveDelegate.h"

class ChapterHeroListView;
class PveHeroCondition;
class PveHeroModel;
class PveModel;
namespace pve {
struct ChapterInfo;
}

// One unlocked hero chapter: its picture and name, the pips of its stages' conditions, and a mark while a reward waits.
class ChapterHeroViewCell : public ListCell {
public:
    static constexpr unsigned kPips = 5;

    ChapterHeroListView* getChapterListView() const { return m_list; }
    void setChapterListView(ChapterHeroListView* list) { m_list = list; }
    void updateCell(pve::ChapterInfo* chapter);

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void onTouchArrow();

    WeakRef<ChapterHeroListView> m_list;
    Watched<pve::ChapterInfo> m_chapter{this};
    RefPtr<engine::Node> m_pBackground, m_pThreeStar, m_pThreeStarEat, m_pIsReceived, m_pCanImg;
    RefPtr<engine::MenuItem> m_pArrow;
    RefPtr<engine::Label> m_ChapterName;
    // The array has five slots whatever the number of stages in the chapter, so code that walks
    // the stages must stop at kPips.
    std::array<RefPtr<PveHeroCondition>, kPips> m_pips;
};

// The hero chapters that the player has unlocked, newest first.
class ChapterHeroListView : public DLayer {
public:
    static ChapterHeroListView* create() { return engine::make<ChapterHeroListView>(); }
    bool init();

    PveDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }
    void rotateTo(unsigned index);
    void updateView();
    void touchChapterCell(unsigned cid);

    void onEnter() override;

private:
    void onChaptersUpdated();
    void fillCell(ChapterHeroViewCell* cell, unsigned index);

    WeakRef<PveDelegate> m_delegate;
    PveModel* m_pveModel = nullptr;
    PveHeroModel* m_pveHeroModel = nullptr;
    RefPtr<ListView<ChapterHeroViewCell>> m_table;
    unsigned m_rotateIndex = 0;
};
