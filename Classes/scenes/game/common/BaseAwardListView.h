#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/ListView.h"

class AwardItemSmall;

// A row of up to three award icons.
class AwardListViewCell : public ListCell {
public:
    // Redraws only when the awards differ from those shown.
    void setAwardItems(engine::Array* awards);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<AwardItemSmall> m_pItem1Node, m_pItem2Node, m_pItem3Node;
    RefPtr<engine::Array> m_pAwardItems;
};

// The base of every popup that lists awards three to a row. The subclass reads its own layout, which holds the
// list's container "m_pContainer", in `addChildrenBeforeList`.
class BaseAwardListView : public DPopup, public LayoutOwner {
public:
    static constexpr const char* kCellLayout = "ui/ccb/common/awardCell";
    static constexpr engine::Size kRowSize{600, 220};

    bool init(engine::Array* awards) { return init(awards, kCellLayout, kRowSize); }
    // Rows of that layout and size.
    bool init(engine::Array* awards, const std::string& cellLayout, engine::Size rowSize);
    void updateAwardListView();
    void setAwards(engine::Array* awards) {
        m_pDropArray = awards;
        updateAwardListView();
    }

    void onEnter() override;

protected:
    virtual bool addChildrenBeforeList() = 0;
    void bind(LayoutBinder& layout) override { layout.member("m_pContainer", m_pContainer); }

private:
    void fillRow(AwardListViewCell* row, unsigned index);

    RefPtr<engine::Node> m_pContainer;
    ArrayOf<engine::Object> m_pDropArray{nullptr};
    RefPtr<ListView<AwardListViewCell>> m_pTableView;
};
