// The extension module's scroll views and tables.
#include "components/DTableView.h"
#include "scripting/HostGlue.h"
#include "scripting/ScriptHost.h"

using engine::Node;
using engine::ScrollView;
using engine::TableView;
using engine::TableViewCell;
using glue::method;
using glue::Nullable;

namespace {

using Direction = glue::InRange<engine::ScrollDirection, engine::kScrollNone, engine::kScrollBoth>;

// The tag stays the child's own unless given.
void addChild(ScrollView* self, Node* child, glue::Or<int, 0> zOrder, std::optional<int> tag) {
    // A missing or nil zOrder arrives as 0, so addChild(node) uses order 0 and the tag the node
    // already has, while addChild(node, 3, 7) passes 3 and 7. The child's getTag runs even when a
    // tag is given, because value_or evaluates its argument first, so child must not be null here;
    // the binder refuses nil before this is called.
    self->addChild(child, zOrder, tag.value_or(child->getTag()));
}

// The game's table, in the form of generated bindings: made ready to use, unlike a bare constructor's.
DTableView* newTable() {
    // The caller takes over the reference that comes with creation: `new` leaves it for `delete`
    // to release, while `new_local` and `.call` leave it to the collector.
    auto* table = new DTableView();
    // The table starts without a data source and with an empty view size; a script can give both
    // afterwards, through setDataSource and the inherited setViewSize.
    table->init(nullptr, engine::Size());
    return table;
}

}  // namespace

// Adds the scroll and table classes and their constants to the module open on the Lua stack, so a
// module must be open when this is called. A base defined here is opened before the class that
// names it: ScrollView, then TableView, then DTableView. The form given to a class decides whether
// surplus arguments are refused and whether a setter hands the object back.
void openScrollViews(lua_State* L) {
    using namespace engine;
    // kScrollNone and kScrollBoth are also the limits of Direction, so setDirection refuses a
    // number outside them. A fraction between them is cut to its whole part, not refused.
    glue::constants(L, {{"kScrollNone", kScrollNone},
                        {"kScrollHorizontal", kScrollHorizontal},
                        {"kScrollVertical", kScrollVertical},
                        {"kScrollBoth", kScrollBoth}});
    // isDragging, isTouchMoved and isNodeVisible answer 1 or 0, as numbers.
    glue::openClass<engine::ScrollView, engine::Layer>(
        L, {{"create", glue::classFunction<[] { return ScrollView::create(); }>},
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
            {"setDirection", method<[](ScrollView* self, Direction direction) { self->setDirection(direction); }>},
            {"setViewSize", method<&ScrollView::setViewSize>},
            {"setZoomScale", method<&ScrollView::setZoomScale>},
            {"setZoomScaleInDuration", method<&ScrollView::setZoomScaleInDuration>},
            {"addChild", method<&addChild>}});
    glue::constants(L, {{"kFillTopDown", kFillTopDown}, {"kFillBottomUp", kFillBottomUp}});
    // Both interfaces are opened without a base or functions: this gives a type name to the values
    // that setDataSource and setDelegate test for.
    glue::openClass<engine::TableViewDataSource>(L, {});
    // An engine object passed as a delegate goes through dynamic_cast to its interface part, whose
    // address can differ from the object's. A value of this type is taken as the pointer it holds.
    glue::openClass<engine::TableViewDelegate>(L, {});
    // Its data source and delegate are the interfaces, or an engine object that implements them.
    glue::openClass<engine::TableView, engine::ScrollView>(
        L,
        {{"create", glue::classFunction<[](TableViewDataSource* source, const Size& size, Nullable<Node> container) {
              // The source at 2 and the size at 3 are required. With create(source, size) nothing
              // stands at 4, so container is null.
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
              // Unlike setDirection, this refuses no integer for its range: one that is not
              // kFillBottomUp selects top-down. A nil is still refused, as it is no number.
              self->setVerticalFillOrder(order == kFillBottomUp ? kFillBottomUp : kFillTopDown);
          }>},
         {"updateCellAtIndex", method<&TableView::updateCellAtIndex>},
         {"insertCellAtIndex", method<&TableView::insertCellAtIndex>},
         {"removeCellAtIndex", method<&TableView::removeCellAtIndex>},
         {"reloadData", method<&TableView::reloadData>}},
        glue::lenient);
    // `create` is bound directly, so its native parameters are what a script must pass, and
    // changing them changes the script's call. The lenient form ignores surplus arguments, and a
    // function that returns void answers with the cell, so calls can be chained.
    glue::openClass<engine::TableViewCell, engine::Node>(L,
                                                         {{"create", glue::classFunction<&TableViewCell::create>},
                                                          {"getIdx", method<&TableViewCell::getIdx>},
                                                          {"getObjectID", method<&TableViewCell::getObjectID>},
                                                          {"setIdx", method<&TableViewCell::setIdx>},
                                                          {"setObjectID", method<&TableViewCell::setObjectID>},
                                                          {"reset", method<&TableViewCell::reset>}},
                                                         glue::lenient);
    // In the form of generated bindings.
    glue::openClass<DTableView, engine::TableView>(
        L,
        {{"new", glue::classFunction<[] { return glue::Made<DTableView>{newTable()}; }>},
         {"new_local", glue::classFunction<[] { return glue::Owned<DTableView>{newTable()}; }>},
         {".call", glue::classFunction<[] { return glue::Owned<DTableView>{newTable()}; }>},
         // Only a table that the script made, voided first, so that a parent that holds it keeps it.
         {"delete", method<[](DTableView* self, lua_State* state) {
              // This comes before the release because the release may destroy the table, and the
              // script's value must not refer to it by then. The pointer in self was read before
              // the call and stays usable.
              engine::takeScriptValue(state, 1);
              // Gives back the creation reference. With a parent that retains the table the count
              // goes from 2 to 1 and the table lives on; without one it goes from 1 to 0.
              self->release();
          }>},
         {"create", glue::classFunction<[](TableViewDataSource* source, const Size& size, Nullable<Node> container) {
              // The class needs its own `create`, as the inherited one would make a plain
              // TableView. The generated form is strict: the container is the last argument, at 4,
              // so a value at 5 is refused.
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
        glue::generated);
}
