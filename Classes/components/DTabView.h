#pragma once

#include <string>
#include <vector>

#include "components/DLayer.h"
#include "components/DTableView.h"

class DTabView;

class DTabViewDelegate {
public:
    virtual ~DTabViewDelegate() = default;

    // False keeps the present tab.
    virtual bool SelectTabAtIndexBegin(DTabView*, unsigned) { return true; }
    virtual void SelectTabAtIndex(DTabView* view, unsigned index) = 0;
};

// Shows the page of the selected tab in a rectangle, with a strip of tabs above or below.
class DTabView : public DLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    DTabView();
    static DTabView* create(engine::Rect rect, float leftMargin = 0, bool tabsBelow = false) {
        auto* view = engine::construct<DTabView>();
        return view->initWithRectAndMarginAndAlign(rect, leftMargin, tabsBelow) ? view : nullptr;
    }
    // The spacing and the last flag have no effect.
    static DTabView* create(engine::Rect rect, engine::Color3B color, const std::string& font, float fontSize,
                            float spacing, float leftMargin, int selected, bool tabsBelow, bool = false);
    bool init();
    bool initWithRect(engine::Rect rect) { return initWithRectAndMargin(rect, m_leftMargin); }
    bool initWithRectAndMargin(engine::Rect rect, float margin) {
        return initWithRectAndMarginAndAlign(rect, margin, false);
    }
    bool initWithRectAndMarginAndAlign(engine::Rect rect, float leftMargin, bool tabsBelow);
    // The font size is for a window whose shorter side is 320.
    bool initWithAll(engine::Rect rect, engine::Color3B color, const std::string& font, float fontSize, float spacing,
                     float leftMargin, int selected, bool tabsBelow);

    // Tabs that are added on stage show after `reloadTabData`. An empty name is no picture.
    void addTab(Node* page, const std::string& caption, const std::string& normalImage,
                const std::string& selectedImage, const std::string& disabledImage, const std::string& iconImage);
    void addTabWithName(Node* page, const std::string& name);
    void addTabWithFontImg(Node* page, const std::string& image);
    void addTabWithImage(Node* page, const std::string& normal, const std::string& selected,
                         const std::string& disabled);
    void addTabForTest(Node* page) { addTabWithName(page, "a"); }
    void reloadTabData();

    // An index without a tab is ignored by all of these.
    void selectedTab(unsigned index);
    void setTabEnable(bool enabled, unsigned index);
    void setTabGray(bool gray, unsigned index);
    // The selected page.
    Node* getSelectedTab() const { return m_pages.at(m_selected); }
    unsigned getSelectedIndex() const { return m_selected; }

    void setTopMenuisLeftAlignment(bool left);
    engine::Size getTabSize() const { return m_tabSize; }
    void setTabSize(engine::Size size) { m_tabSize = size; }
    DTableView* getTabMenuScrollView() const { return m_strip; }
    DTabViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(DTabViewDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;

private:
    unsigned numberOfCellsInTableView(engine::TableView*) override { return m_tabCount; }
    engine::Size cellSizeForTable(engine::TableView*) override { return m_tabSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, unsigned index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
    // A tab touched takes away the tips on show once its page is to change.
    void showTab(unsigned index, bool touched);
    void updateLeftAlignment();

    RefPtr<DTableView> m_strip;
    RefPtr<DLayer> m_content;
    ArrayOf<engine::TableViewCell> m_tabCells;
    ArrayOf<Node> m_pages;
    std::vector<RefPtr<Object>> m_preloaded;
    WeakRef<DTabViewDelegate> m_delegate;
    engine::Size m_tabSize{134, 61}, m_fullSize;
    engine::Color3B m_captionColor = engine::kWhite;
    std::string m_font = "Arial";
    float m_fontSize, m_leftMargin = 0;
    unsigned m_selected = 0, m_tabCount = 0;
    bool m_leftAligned = true;
};
