#pragma once

#include "components/DTableView.h"

class LuaEventHandler;
namespace engine {
class NineSlice;
}

// A table that one script function fills and hears, through its handler, with an optional scroll indicator: a bar
// that runs along a track, and a node that follows the scrolling.
class LuaTableView : public DTableView {
public:
    static LuaTableView* createWithHandler(LuaEventHandler* handler, engine::Size viewSize,
                                           engine::Node* container = nullptr);
    ~LuaTableView() override;

    void reloadData() override;
    // Each replaces the one before, which leaves the scrolled content if the view put it there; a node without a
    // parent goes into the scrolled content, and one that has a parent stays where it is.
    void setScrollNode(engine::Node* node);
    void setScrollBar(engine::NineSlice* bar);
    void setScrollTrack(engine::NineSlice* track);
    // The distance of bar and track from the view's edge, across the scrolling; used at the next reload.
    void setScrollOffset(float offset) { m_scrollOffset = offset; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    LuaEventHandler* luaDelegate() const;
    // A node of the indicator, and whether the view put it into the scrolled content.
    struct Slot {
        RefPtr<engine::Node> node;
        bool placed = false;
    };
    // Sets `slot` to `node`, added at `zOrder`.
    void replace(Slot& slot, engine::Node* node, int zOrder);
    bool isVertical() const { return getDirection() != engine::kScrollHorizontal; }
    void resetScroll();
    void updateScroll();

    RefPtr<LuaEventHandler> m_handler;
    Slot m_scrollNode, m_scrollBar, m_scrollTrack;
    float m_scrollOffset = 0, m_barMargin = 0;
};
