// The extension module's scroll views and tables.
#include "components/DTableView.h"
#include "scripting/HostGlue.h"
#include "scripting/ScriptHost.h"

using engine::Node;
using engine::ScrollView;
using engine::TableView;
using engine::TableViewCell;
using glue::Args;
using glue::method;
using glue::Nullable;
using glue::returnSelf;

namespace {

constexpr const char *kScroll = "ScrollView", *kTable = "TableView", *kCell = "TableViewCell",
                     *kOwnTable = "DTableView";

int setDirection(lua_State* L) {
    Args args(L, "ScrollView.setDirection");
    auto* self = args.self<ScrollView>(kScroll);
    auto direction = static_cast<int>(args.number(2));
    args.done(3);
    if (direction < engine::kScrollNone || direction > engine::kScrollBoth) {
        luaL_error(L, "ScrollView.setDirection: no direction %d", direction);
    }
    self->setDirection(static_cast<engine::ScrollDirection>(direction));
    return returnSelf(L);
}

int addChild(lua_State* L) {
    Args args(L, "ScrollView.addChild");
    auto* self = args.self<ScrollView>(kScroll);
    auto* child = args.object<Node>(2, "Node");
    auto zOrder = static_cast<int>(args.number(3, 0));
    auto tag = static_cast<int>(args.number(4, child ? child->getTag() : Node::kNoTag));
    args.done(5);
    self->addChild(child, zOrder, tag);
    return returnSelf(L);
}

// The game's table, in the form of generated bindings.

int releaseOwnTable(lua_State* L) {
    if (auto* table = static_cast<DTableView*>(tolua_tousertype(L, 1, nullptr))) table->release();
    return 0;
}

int ownNew(lua_State* L, bool local) {
    Args args(L, "new");
    args.done(2);
    // Made ready to use, unlike a bare constructor's.
    auto* table = new DTableView();
    table->init(nullptr, engine::Size());
    if (!local) {
        glue::pushObject(L, table, kOwnTable);
        return 1;
    }
    // The script's reference, given up when the value is collected.
    glue::collectWith(L, kOwnTable, releaseOwnTable);
    glue::pushObject(L, table, kOwnTable);
    glue::own(L, lua_gettop(L));
    return 1;
}

int ownNewGlobal(lua_State* L) { return ownNew(L, false); }
int ownNewLocal(lua_State* L) { return ownNew(L, true); }

}  // namespace

void openScrollViews(lua_State* L) {
    using namespace engine;
    glue::constants(L, {{"kScrollNone", kScrollNone},
                        {"kScrollHorizontal", kScrollHorizontal},
                        {"kScrollVertical", kScrollVertical},
                        {"kScrollBoth", kScrollBoth}});
    // isDragging, isTouchMoved and isNodeVisible answer 1 or 0, as numbers.
    glue::openClass(
        L, kScroll, "Layer",
        {{"create", glue::classFunction<[] { return ScrollView::create(); }>},
         {"isBounceable", method<&ScrollView::isBounceable>},
         {"isClippingToBounds", method<&ScrollView::isClippingToBounds>},
         {"isDragging", method<[](ScrollView* self) { return static_cast<double>(self->isDragging()); }>},
         {"isTouchMoved", method<[](ScrollView* self) { return static_cast<double>(self->isTouchMoved()); }>},
         {"isNodeVisible",
          method<[](ScrollView* self, Node* node) { return static_cast<double>(self->isNodeVisible(node)); }>},
         {"getDirection", method<&ScrollView::getDirection>},
         {"getZoomScale", method<&ScrollView::getZoomScale>},
         {"getContainer", method<&ScrollView::getContainer>},
         {"getContentOffset", method<&ScrollView::getContentOffset>},
         {"minContainerOffset", method<&ScrollView::minContainerOffset>},
         {"maxContainerOffset", method<&ScrollView::maxContainerOffset>},
         {"getContentSize", method<&ScrollView::getContentSize>},
         {"getViewSize", method<&ScrollView::getViewSize>},
         {"setBounceable", method<&ScrollView::setBounceable>},
         {"setClippingToBounds", method<&ScrollView::setClippingToBounds>},
         {"setContainer", method<&ScrollView::setContainer>},
         {"setContentOffset", method<[](ScrollView* self, const Point& offset) { self->setContentOffset(offset); }>},
         {"setContentOffsetInDuration", method<&ScrollView::setContentOffsetInDuration>},
         {"setContentSize", method<&ScrollView::setContentSize>},
         {"setDirection", setDirection},
         {"setViewSize", method<&ScrollView::setViewSize>},
         {"setZoomScale", method<&ScrollView::setZoomScale>},
         {"setZoomScaleInDuration", method<&ScrollView::setZoomScaleInDuration>},
         {"addChild", addChild}});
    glue::constants(L, {{"kFillTopDown", kFillTopDown}, {"kFillBottomUp", kFillBottomUp}});
    glue::openClass(L, "TableViewDataSource", "", {});
    glue::openClass(L, "TableViewDelegate", "", {});
    // Its data source and delegate are the interfaces, or an engine object that implements them.
    glue::openClass(
        L, kTable, kScroll,
        {{"create", glue::classFunction<[](TableViewDataSource* source, const Size& size, Nullable<Node> container) {
              return TableView::create(source, size, container);
          }>},
         {"getDataSource", method<&TableView::getDataSource>},
         {"getDelegate", method<&TableView::getDelegate>},
         {"getVerticalFillOrder", method<&TableView::getVerticalFillOrder>},
         {"dequeueCell", method<[](TableView* self) { return self->dequeueCell(); }>},
         {"cellAtIndex", method<&TableView::cellAtIndex>},
         {"setDataSource", method<&TableView::setDataSource>},
         {"setDelegate", method<&TableView::setDelegate>},
         {"setVerticalFillOrder", method<[](TableView* self, int order) {
              self->setVerticalFillOrder(order == kFillBottomUp ? kFillBottomUp : kFillTopDown);
          }>},
         {"updateCellAtIndex", method<&TableView::updateCellAtIndex>},
         {"insertCellAtIndex", method<&TableView::insertCellAtIndex>},
         {"removeCellAtIndex", method<&TableView::removeCellAtIndex>},
         {"reloadData", method<&TableView::reloadData>}},
        glue::Form::lenient);
    glue::openClass(L, kCell, "Node",
                    {{"create", glue::classFunction<&TableViewCell::create>},
                     {"getIdx", method<&TableViewCell::getIdx>},
                     {"getObjectID", method<&TableViewCell::getObjectID>},
                     {"setIdx", method<&TableViewCell::setIdx>},
                     {"setObjectID", method<&TableViewCell::setObjectID>},
                     {"reset", method<&TableViewCell::reset>}},
                    glue::Form::lenient);
    // In the form of generated bindings.
    glue::openClass(
        L, kOwnTable, kTable,
        {{"new", ownNewGlobal},
         {"new_local", ownNewLocal},
         {".call", ownNewLocal},
         {"delete", method<[](DTableView* self) { self->release(); }>},
         {"create", glue::classFunction<[](TableViewDataSource* source, const Size& size, Nullable<Node> container) {
              return DTableView::create(source, size, container);
          }>},
         {"reloadData", method<&DTableView::reloadData>},
         {"releaseCellsFreed", method<&DTableView::releaseCellsFreed>},
         {"updateContentOffset", method<&DTableView::updateContentOffset>},
         {"updateCellPositions", method<&DTableView::updateCellPositions>},
         // The event, which nothing uses, may be left out.
         {"ccTouchMoved", method<[](DTableView* self, Touch* touch, Nullable<Object>) { self->ccTouchMoved(touch); }>},
         {"registerWithTouchDispatcher", method<&DTableView::registerWithTouchDispatcher>},
         {"updateCellAtIndex", method<&DTableView::updateCellAtIndex>},
         {"SetCollectgarbage", method<&DTableView::SetCollectgarbage>}},
        glue::Form::generated);
}
