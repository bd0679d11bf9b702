#pragma once

#include "components/ListView.h"
#include "scenes/game/common/OpenRow.h"
#include "scenes/game/pve/PveDelegate.h"

class RewardItemBox;
namespace pve {
struct ChapterInfo;
}

// What the campaign's two stage lists share: the header of their layout "ui/ccb/pve/PveMap", rows that a touch opens
// out, and the parts of a stage row that both kinds of stage show.
namespace stageRows {

inline constexpr float kRowWidth = 600, kHeaderHeight = 100, kStageHeight = 126, kExpandedHeight = 271;

// The header's members, which each view keeps as its own; a view names this its friend.
struct Header {
    template <class View>
    static Header of(View& view) {
        return {&view,           view.m_delegate,       view.m_chapter, view.m_pNodeChild, view.m_ChapterName,
                view.m_pLblPlan, view.m_pRewardItemBox, view.m_pTitle1, view.m_pTitle2};
    }

    engine::Object* view;
    WeakRef<PveDelegate>& delegate;
    Watched<pve::ChapterInfo>& chapter;
    RefPtr<engine::Node>& m_pNodeChild;
    RefPtr<engine::Label>&m_ChapterName, &m_pLblPlan;
    RefPtr<RewardItemBox>& m_pRewardItemBox;
    RefPtr<engine::Node>&m_pTitle1, &m_pTitle2;

    // Binds the members; the arrow goes back to the chapters of the view's kind, the tab to those of the other.
    void bind(LayoutBinder& layout, bool hero) const;
    // Shows the title of the view's kind, and opens the chapter's prestige boxes from their icon. Fills the holder with
    // a list, top-down.
    template <class Row>
    ListView<Row>* setUp(bool hero, typename ListView<Row>::SizeOf sizeOf,
                         typename ListView<Row>::KindOf kindOf) const {
        prepare(hero);
        auto* list = ListView<Row>::addTo(m_pNodeChild, std::move(sizeOf), std::move(kindOf));
        list->setVerticalFillOrder(engine::kFillTopDown);
        return list;
    }
    // The chapter's name, prestige and next prestige box.
    void show() const;

private:
    // The titles and the prestige boxes.
    void prepare(bool hero) const;
};

// The height of a stage row, opened out or not.
inline engine::Size stageSize(bool expanded) { return {kRowWidth, expanded ? kExpandedHeight : kStageHeight}; }

// The members of a stage row that both kinds of stage show; a row names this its friend.
struct Stage {
    template <class Row>
    static Stage of(Row& row) {
        return {row.m_mapName,    row.m_suggestLev, row.m_haveTimes,         row.m_NeedMoneyNum, row.m_MapBackDesc,
                row.m_pItemNone1, row.m_extNode,    row.m_pNewMapEffectNode, row.m_NeedMoney,    row.m_bNewMap};
    }

    RefPtr<engine::Label>&m_mapName, &m_suggestLev, &m_haveTimes, &m_NeedMoneyNum, &m_MapBackDesc;
    RefPtr<engine::Node>&m_pItemNone1, &m_extNode, &m_pNewMapEffectNode, &m_NeedMoney, &m_bNewMap;

    void bind(LayoutBinder& layout) const;
    // Opens the row out by raising `content` to its top.
    void open(engine::Node* content, bool expanded, float closedShift) const;
    // The featured award, on `frame` and in `container`; a kind that a row does not show hides the frame.
    bool showAward(unsigned type, unsigned id, engine::Node* frame, engine::Node* container) const;
};

}  // namespace stageRows
