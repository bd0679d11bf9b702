#pragma once

#include <string>

#include "components/DLayer.h"
#include "components/DTableView.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

class DSlideViewCell : public engine::TableViewCell {
public:
    explicit DSlideViewCell(int id) : m_id(id) {}
    int getId() const { return m_id; }

private:
    int m_id;
};

// Slides side by side under a strip of tabs; the player taps a tab or swipes. Posts "select tab" on every change.
class DSlideView : public DLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // The tab rectangle gives the strip's position, the width of one tab and the strip's height.
    static constexpr engine::Rect kDefaultTabRect{0, 778, 129, 166}, kDefaultContentRect{0, 0, 640, 770};

    static DSlideView* create(engine::Rect contentRect = kDefaultContentRect) {
        return create(kDefaultTabRect, contentRect);
    }
    static DSlideView* create(engine::Rect tabRect, engine::Rect contentRect, unsigned selected = 0) {
        auto* view = engine::construct<DSlideView>();
        return view->initWithRectsAndIdx(tabRect, contentRect, selected) ? view : nullptr;
    }
    bool init() { return initWithRect(kDefaultContentRect); }
    bool initWithRect(engine::Rect contentRect) { return initWithRects(kDefaultTabRect, contentRect); }
    bool initWithRects(engine::Rect tabRect, engine::Rect contentRect) {
        return initWithRectsAndIdx(tabRect, contentRect, m_selected);
    }
    bool initWithRectsAndIdx(engine::Rect tabRect, engine::Rect contentRect, unsigned selected);

    // Both give the slide's id, which no other slide of any view has.
    int addSlideWithTab(Node* node, engine::Menu* menu);
    int addSlideWithTab(Node* node, const std::string& normal, const std::string& selected,
                        const std::string& disabled);
    // By id, in spite of its name.
    void removeSlideByIdx(int id);
    void removeAllSlide();
    // A strip offset of 0 scrolls the strip to the selected tab.
    void reloadSlideData(float stripOffsetX, bool animated);

    // An index past the end selects the last slide.
    void selectedTab(unsigned index, bool animated);
    void selectedTabById(int id, bool animated);
    unsigned getSelectedSlideIdx() const { return m_selected; }
    // Counts from the next reload.
    void setSelectedSlideIdx(unsigned index) { m_selected = index; }

    unsigned getSlideCount() const { return m_tabCells.size(); }
    engine::MenuItemSprite* getMenuItem(int id) const;
    DTableView* getTabView() const { return m_strip; }
    DTableView* getContentView() const { return m_content; }

    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;
    void dTouchEnded(engine::Touch* touch) override;
    void dTouchCancelled(engine::Touch* touch) override;
    void onEnter() override;

private:
    unsigned numberOfCellsInTableView(engine::TableView*) override { return getSlideCount(); }
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

    DTableView* addTable(engine::Rect rect);
    // -1 when no slide has that id.
    int indexOfSlide(int id) const;
    void scrollToSelected(bool animated);
    void revealSelectedTab(bool animated);
    void adjustSlide(engine::Touch* touch);

    static inline int s_nNextSlideId = 0;

    RefPtr<DTableView> m_strip, m_content;
    ArrayOf<DSlideViewCell> m_tabCells, m_contentCells;
    engine::Rect m_tTabRect, m_tContentRect;
    unsigned m_selected = 0;
    bool m_bSwiping = false;
};
