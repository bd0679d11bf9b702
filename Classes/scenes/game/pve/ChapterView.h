/*
 * Declares the chapter screen, its normal chapter list and that list's row. The screen holds both
 * lists by strong references and puts one of them at a time under m_pNodeChild. Rows refer to
 * their list weakly, and lists and screen refer to the delegate weakly, so every use of those
 * links is tested first. Chapter ids, not row numbers, are what rows hand upwards on a tap.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"

class ChapterHeroListView;
class ChapterListView;
#include "scenes/game/pve/PveDelegate.h"
class PveModel;
class PveHeroModel;
class RewardItemBox;
namespace pve {
struct ChapterInfo;
}

// One opened chapter: its picture, name, prestige, next prestige box and the marks of its two rewards.
class ChapterViewCell : public ListCell {
public:
    void setChapterListView(ChapterListView* list) { m_list = list; }
    ChapterListView* getChapterListView() const { return m_list; }
    void updateCell(pve::ChapterInfo* chapter);

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void onTouchArrow();
    void onTouchEquip();

    // Weak because the list holds the table that holds the rows; a strong link back would close a
    // cycle.
    WeakRef<ChapterListView> m_list;
    Watched<pve::ChapterInfo> m_chapter{this};
    RefPtr<engine::Node> m_pBackground, m_pThreeStar, m_pThreeStarEat, m_pIsReceived;
    RefPtr<engine::Label> m_pLblPlan, m_ChapterName;
    RefPtr<engine::MenuItem> m_pArrow;
    RefPtr<RewardItemBox> m_pRewardItemBox;
};

// The opened chapters, newest first.
class ChapterListView : public DLayer {
public:
    static ChapterListView* create() { return engine::make<ChapterListView>(); }
    bool init();

    PveDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }
    void rotateTo(unsigned cid);
    void updateView();
    void touchChapterCell(unsigned cid);
    void onTouchEquip(unsigned cid);

private:
    void fillCell(ChapterViewCell* cell, unsigned index);

    WeakRef<PveDelegate> m_delegate;
    PveModel* m_pveModel = nullptr;
    RefPtr<ListView<ChapterViewCell>> m_table;
    // Remembers the last requested chapter, so that updateView can restore the position after the
    // row count changes.
    unsigned m_rotateIndex = 0;
};

// The chapter screen, with a tab between the normal and the hero chapters.
class ChapterView : public DLayer, public LayoutOwner {
public:
    static ChapterView* create() { return engine::make<ChapterView>(); }
    bool init();

    void setDelegate(PveDelegate* delegate);
    void showChapterView();
    void showHeroChapterView();
    void rotateTo(unsigned cid);

private:
    void bind(LayoutBinder& layout) override;
    void changePveTypeCallBack();

    WeakRef<PveDelegate> m_delegate;
    PveModel* m_pveModel = nullptr;
    PveHeroModel* m_pveHeroModel = nullptr;
    RefPtr<engine::Node> m_pNodeChild, m_pTitle1, m_pTitle2;
    // Null until the tab is first shown, and kept from then on while detached from the screen.
    RefPtr<ChapterListView> m_list;
    RefPtr<ChapterHeroListView> m_heroList;
    unsigned m_listIndex = 0, m_heroListIndex = 0;
    // Tells rotateTo and the tab button which list is on show; the two show methods set it along
    // with the titles.
    bool m_heroShown = false;
};
