#pragma once

#include "components/DPageView.h"
#include "components/Observing.h"
#include "scenes/game/formation/FormationListView.h"

// What the player's line-up view and another's popup share: the page view of the hero pages, the gundam page and
// the stars page, the head strip under it, and the page that both follow. A mode is the layout on show with the two
// containers that take the strip and the page view; a node is always taken from its parent before it is added.
class LineUpPager : public DPageViewDataSource, public engine::ScrollViewDelegate {
public:
    static constexpr float kPageWidth = 370;

    int getCurrentPage() const { return m_currentPage; }
    // Redraws for another page. On show, the turn's frame is held while the threads paint the glyphs of what changed,
    // and the next frame draws it: the frame that a turn would have taken anyway.
    void setCurrentPage(int page);
    // The page of that hero, or the first.
    void showWarrior(unsigned wid);
    DPageView* getPageView() const { return m_pageView; }
    FormationListView* getStrip() const { return m_strip; }
    const ArrayOf<engine::Node>& getPages() const { return m_pages; }

    engine::Size cellSizeForTable(DPageView* view) override;
    engine::Node* cellAtIndex(DPageView*, unsigned index) override { return m_pages.at(index); }
    unsigned numberOfCellsInTableView(DPageView*) override { return m_pages.size(); }
    void scrollViewDidScroll(engine::ScrollView*) override;

protected:
    virtual void updateView() = 0;
    // The hero id of a page, 0 for none.
    virtual unsigned heroOfPage(engine::Node* page) const = 0;

    // Makes the page view in the container and the strip; the strip's owner fills and answers it.
    void buildPager(engine::Node* infoContainer, FormationListView::Heads::CellCallback fill,
                    FormationListView::Heads::CellCallback touch);
    // Shows `mode` under `host` (null leaves it where it is), with the strip and the page view in its containers.
    void place(engine::Node* host, engine::Node* mode, engine::Node* listContainer, engine::Node* infoContainer);
    // Takes a mode away, if it is shown.
    static void detach(engine::Node* mode);
    // Turns the page view to the current page and the strip to the head that it lights. A turn of the page only
    // lights another head; the heads are filled again after the pages are reloaded.
    void showCurrent(unsigned heads, unsigned litHead);
    // After the pages changed.
    void reloadPages();
    void resetPages();

    int m_currentPage = 0;
    bool m_dragTurn = false;  // while a drag turns the page
    ArrayOf<engine::Node> m_pages;
    RefPtr<DPageView> m_pageView;
    RefPtr<FormationListView> m_strip;
    engine::Node* m_mode = nullptr;  // the layout on show, which holds the strip and the page view
    bool m_headsFilled = false;
};
