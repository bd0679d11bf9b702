#pragma once

#include "engine/widget/ScrollView.h"
#include "utils/Core.h"

class DPageView;

// It keeps its page nodes; the pager only adds and removes them.
class DPageViewDataSource {
public:
    virtual ~DPageViewDataSource() = default;

    virtual engine::Size cellSizeForTable(DPageView* view) = 0;
    virtual engine::Node* cellAtIndex(DPageView* view, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(DPageView* view) = 0;
};

// A horizontal pager that turns one page for each swipe, or by itself. Pages fade as they leave the view.
class DPageView : public engine::ScrollView {
public:
    static DPageView* create(DPageViewDataSource* source, engine::Size viewSize, Node* container = nullptr) {
        return engine::make<DPageView>(source, viewSize, container);
    }
    bool init(DPageViewDataSource* source, engine::Size viewSize, Node* container = nullptr);

    virtual void reloadData();
    int getCurrentPage() const { return m_nCurrentPage; }
    virtual void setCurrentPage(int page, bool animated);

    bool getAutoMove() const { return m_bAutoMove; }
    void setAutoMove(bool on);
    float getMoveInterval() const { return m_fMoveInterval; }
    void setMoveInterval(float seconds) { m_fMoveInterval = seconds; }
    bool getFade() const { return m_bFade; }
    void setFade(bool on);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
    // A turn of the wheel turns one page, as a swipe does.
    void scrollByWheel(engine::Point distance) override;

protected:
    int pageCount();
    // Where a page that is asked for lies, and where the pager counts itself once it rests there.
    virtual int reachablePage(int page);
    virtual int restingPage(int page) { return reachablePage(page); }

    virtual void preparePages();
    virtual void fixCurrentPage();

private:
    enum DragState { kDragHeld, kDragToPrevious, kDragToNext };

    float pageWidth();
    engine::Point currentOffset() { return {-pageWidth() * static_cast<float>(m_nCurrentPage), 0}; }
    Node* placePage(int page);
    void scrollToCurrentPage();
    void endSwipe(engine::Touch* touch);
    void adjustScrollView(float distance);
    void autoMove();
    void nextPage();
    void fixAlpha();

    WeakRef<DPageViewDataSource> m_dataSource;
    int m_nCurrentPage = 0;
    bool m_bAutoMove = false, m_bFade = true;
    float m_fMoveInterval = 3;
    DragState m_nDragState = kDragToNext, m_nLastDragState = kDragToNext;
};

// Wraps round at both ends. At rest its page lies from the count up to twice the count, so that there is always one to
// either side; the page on show is that modulo the count.
class DPageViewLoop : public DPageView {
public:
    static DPageViewLoop* create(DPageViewDataSource* source, engine::Size viewSize, Node* container = nullptr) {
        return engine::make<DPageViewLoop>(source, viewSize, container);
    }

protected:
    int reachablePage(int page) override { return page; }
    int restingPage(int page) override;
};
