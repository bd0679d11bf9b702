/*
 * Shows a table whose rows come from a script handler, and adds a scroll bar, a track and a free
 * scroll node to it. `reloadData` lets the base lay out the rows, then `resetScroll` sizes the bar
 * and track from the view and content lengths, and each scroll runs `updateScroll` to move them.
 * Nodes that the view adds itself sit in the container and travel with the content, so their
 * positions are recalculated against the content offset. Touches are reported to the handler with
 * their cell.
 */
#include "scripting/LuaTableView.h"

#include <cmath>

#include "engine/widget/NineSlice.h"
#include "scripting/LuaEventHandler.h"

using engine::Point;
using engine::Size;

namespace {

// The bar is drawn above the track.
constexpr int kBarZOrder = 255, kTrackZOrder = 254;

// The length along the scrolling, and the one across it.
float along(Size size, bool vertical) { return vertical ? size.height : size.width; }
float across(Size size, bool vertical) { return vertical ? size.width : size.height; }

// Turns lengths along and across the scrolling back into x and y: for a vertical table, 0 along
// and 90 across give the point (90, 0).
Point placed(float alongValue, float acrossValue, bool vertical) {
    return vertical ? Point(acrossValue, alongValue) : Point(alongValue, acrossValue);
}

Size sized(float alongValue, float acrossValue, bool vertical) {
    return vertical ? Size(acrossValue, alongValue) : Size(alongValue, acrossValue);
}

}  // namespace

LuaTableView* LuaTableView::createWithHandler(LuaEventHandler* handler, Size viewSize, engine::Node* container) {
    auto* view = engine::construct<LuaTableView>();
    view->m_handler = handler;
    view->init(handler, viewSize, container);
    // The delegate is set before the first reload, so the handler already gets the events which
    // that reload causes.
    view->setDelegate(handler);
    view->reloadData();
    return view;
}

LuaTableView::~LuaTableView() {
    // Clearing the slots takes out the nodes that the view placed itself and leaves those of the
    // script's layout where they are.
    setScrollNode(nullptr);
    setScrollBar(nullptr);
    setScrollTrack(nullptr);
}

LuaEventHandler* LuaTableView::luaDelegate() const { return dynamic_cast<LuaEventHandler*>(getDelegate()); }

void LuaTableView::replace(Slot& slot, engine::Node* node, int zOrder) {
    // Only what the view put there, and only while it is there: the script may have given a node of its layout.
    if (slot.placed && slot.node->getParent() == getContainer()) slot.node->removeFromParent(true);
    slot = {node, false};
    // A node that already has a parent is just remembered: the view sizes and moves it but will
    // not remove it later.
    if (node && !node->getParent()) {
        addChild(node, zOrder);
        slot.placed = node->getParent() == getContainer();
    }
}

void LuaTableView::setScrollNode(engine::Node* node) { replace(m_scrollNode, node, kBarZOrder); }

void LuaTableView::setScrollBar(engine::NineSlice* bar) { replace(m_scrollBar, bar, kBarZOrder); }

void LuaTableView::setScrollTrack(engine::NineSlice* track) { replace(m_scrollTrack, track, kTrackZOrder); }

void LuaTableView::reloadData() {
    // The base goes first, since `resetScroll` works from the content size.
    DTableView::reloadData();
    resetScroll();
}

bool LuaTableView::ccTouchBegan(engine::Touch* touch) {
    bool claimed = DTableView::ccTouchBegan(touch);
    LuaEventHandler* handler = luaDelegate();
    if (engine::TableViewCell* cell = claimed && handler ? cellForTouch(touch) : nullptr) {
        handler->tableCellTouchBegan(this, cell, touch);
    }
    return claimed;
}

void LuaTableView::ccTouchEnded(engine::Touch* touch) {
    if (isVisibleInTree()) {
        if (engine::TableViewCell* cell = cellForTouch(touch)) {
            LuaEventHandler* handler = luaDelegate();
            // A touch that moved ends as "cellTouchEnded", one that stayed in place counts as a
            // tap. A delegate other than a script handler hears of taps alone.
            if (isTouchMoved()) {
                if (handler) handler->tableCellTouchEnded(this, cell, touch);
            } else if (handler) {
                handler->tableCellTouched(this, cell, touch);
            } else if (getDelegate()) {
                getDelegate()->tableCellTouched(this, cell);
            }
        } else {
            engine::logInfo("LTV.touchEnded cell is null {},{}", touch->getLocation().x, touch->getLocation().y);
        }
    }
    DTableView::ccTouchEnded(touch);
}

void LuaTableView::scrollViewDidScroll(engine::ScrollView* view) {
    DTableView::scrollViewDidScroll(view);
    updateScroll();
}

void LuaTableView::resetScroll() {
    auto* bar = static_cast<engine::NineSlice*>(m_scrollBar.node.get());
    if (!bar) return;
    auto* track = static_cast<engine::NineSlice*>(m_scrollTrack.node.get());
    const bool vertical = isVertical();
    const Size view = getViewSize(), content = getContentSize();
    // Content that fits the view needs no bar. Hiding it also stops `updateScroll` before its
    // division, where equal lengths would give 0.
    const bool shown = along(content, vertical) > along(view, vertical);
    const Point anchor = vertical ? Point(1, 0) : Point(0, 0);
    bar->setVisible(shown);
    if (shown) {
        const Size barSize = bar->getPreferredSize(), trackSize = track ? track->getPreferredSize() : Size();
        float acrossAt = across(view, vertical) + m_scrollOffset;
        if (across(trackSize, vertical) > 0)
            acrossAt -= (across(trackSize, vertical) - across(barSize, vertical)) * 0.5f;
        m_barMargin =
            along(trackSize, vertical) > 0 ? (along(trackSize, vertical) - along(barSize, vertical)) * 0.5f : 0;
        // The bar takes the share of the view that the view has of the content. With no track, and
        // so no margin, a view of 200 over content of 800 gives 200 / 800 * 200 = 50.
        float length = along(view, vertical) / along(content, vertical) * along(view, vertical) - 2 * m_barMargin;
        bar->setAnchorPoint(anchor);
        bar->setPreferredSize(sized(length, across(barSize, vertical), vertical));
        bar->setPosition(placed(0, acrossAt, vertical));
    }
    if (track) {
        track->setVisible(shown);
        if (shown) {
            track->setAnchorPoint(anchor);
            track->setPreferredSize(
                sized(along(view, vertical), across(track->getPreferredSize(), vertical), vertical));
            track->setPosition(placed(0, across(view, vertical) + m_scrollOffset, vertical));
        }
    }
    // The positions above are 0 along the scrolling; this moves the parts to the present offset.
    updateScroll();
}

void LuaTableView::updateScroll() {
    if (!m_scrollBar.node || !m_scrollNode.node || !m_scrollBar.node->isVisible() || !m_scrollNode.node->isVisible())
        return;
    const bool vertical = isVertical();
    const Size view = getViewSize(), content = getContentSize();
    // The offset is wrapped in a size so that `along` can pick its x or y.
    const float offset = along(Size(getContentOffset().x, getContentOffset().y), vertical);
    const float p = std::trunc(std::fabs(offset));
    // With a view of 200 and content of 800, an offset of -600 gives 0, -300 gives 0.5 and 0 gives
    // 1.
    const float t = 1 - p / (along(content, vertical) - along(view, vertical));
    auto moveAlong = [vertical](engine::Node* node, float value) {
        Point at = node->getPosition();
        node->setPosition(vertical ? Point(at.x, value) : Point(value, at.y));
    };
    const float barLength = along(m_scrollBar.node->getContentSize(), vertical);
    const float contentAlong = along(content, vertical);
    // Continuing with a bar of 50 and no margin, the bar goes to 750, 375 and 0 for those three
    // offsets, so it stays inside the visible part of the content.
    moveAlong(m_scrollBar.node, contentAlong - (contentAlong - barLength) * t - barLength - m_barMargin);
    moveAlong(m_scrollNode.node, offset + t * along(view, vertical));
    if (m_scrollTrack.node) moveAlong(m_scrollTrack.node, p);
}
