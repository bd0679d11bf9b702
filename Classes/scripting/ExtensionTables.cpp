// The extension module's scroll views and tables.
#include "components/DTableView.h"
#include "scripting/HostGlue.h"
#include "scripting/ScriptHost.h"

using engine::Node;
using engine::ScrollView;
using engine::TableView;
using engine::TableViewCell;
using glue::Args;
using glue::returnSelf;

namespace {

constexpr const char *kScroll = "ScrollView", *kTable = "TableView", *kCell = "TableViewCell",
                     *kOwnTable = "DTableView";

// Scroll view.

int scrollCreate(lua_State* L) {
    Args args(L, "ScrollView.create");
    args.done(2);
    glue::pushObject(L, ScrollView::create(), kScroll);
    return 1;
}

template <class Push>
int readScroll(lua_State* L, const char* function, Push push) {
    Args args(L, function);
    auto* self = args.self<ScrollView>(kScroll);
    args.done(2);
    push(self);
    return 1;
}

int isBounceable(lua_State* L) {
    return readScroll(L, "ScrollView.isBounceable",
                      [L](ScrollView* self) { lua_pushboolean(L, self->isBounceable()); });
}
int isClippingToBounds(lua_State* L) {
    return readScroll(L, "ScrollView.isClippingToBounds",
                      [L](ScrollView* self) { lua_pushboolean(L, self->isClippingToBounds()); });
}
// These two answer 1 or 0, as numbers.
int isDragging(lua_State* L) {
    return readScroll(L, "ScrollView.isDragging", [L](ScrollView* self) { lua_pushnumber(L, self->isDragging()); });
}
int isTouchMoved(lua_State* L) {
    return readScroll(L, "ScrollView.isTouchMoved", [L](ScrollView* self) { lua_pushnumber(L, self->isTouchMoved()); });
}
int getDirection(lua_State* L) {
    return readScroll(L, "ScrollView.getDirection", [L](ScrollView* self) { lua_pushnumber(L, self->getDirection()); });
}
int getZoomScale(lua_State* L) {
    return readScroll(L, "ScrollView.getZoomScale", [L](ScrollView* self) { lua_pushnumber(L, self->getZoomScale()); });
}
int getContainer(lua_State* L) {
    return readScroll(L, "ScrollView.getContainer",
                      [L](ScrollView* self) { glue::pushObject(L, self->getContainer(), "Node"); });
}
int getContentOffset(lua_State* L) {
    return readScroll(L, "ScrollView.getContentOffset",
                      [L](ScrollView* self) { glue::pushCopy(L, self->getContentOffset(), "Point"); });
}
int minContainerOffset(lua_State* L) {
    return readScroll(L, "ScrollView.minContainerOffset",
                      [L](ScrollView* self) { glue::pushCopy(L, self->minContainerOffset(), "Point"); });
}
int maxContainerOffset(lua_State* L) {
    return readScroll(L, "ScrollView.maxContainerOffset",
                      [L](ScrollView* self) { glue::pushCopy(L, self->maxContainerOffset(), "Point"); });
}
int getContentSize(lua_State* L) {
    return readScroll(L, "ScrollView.getContentSize",
                      [L](ScrollView* self) { glue::pushCopy(L, self->getContentSize(), "Size"); });
}
int getViewSize(lua_State* L) {
    return readScroll(L, "ScrollView.getViewSize",
                      [L](ScrollView* self) { glue::pushCopy(L, self->getViewSize(), "Size"); });
}

int isNodeVisible(lua_State* L) {
    Args args(L, "ScrollView.isNodeVisible");
    auto* self = args.self<ScrollView>(kScroll);
    auto* node = args.object<Node>(2, "Node");
    args.done(3);
    lua_pushnumber(L, self->isNodeVisible(node));
    return 1;
}

template <void (ScrollView::*set)(bool)>
int setFlag(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<ScrollView>(kScroll);
    bool value = args.boolean(2);
    args.done(3);
    (self->*set)(value);
    return returnSelf(L);
}

int setBounceable(lua_State* L) { return setFlag<&ScrollView::setBounceable>(L, "ScrollView.setBounceable"); }
int setClippingToBounds(lua_State* L) {
    return setFlag<&ScrollView::setClippingToBounds>(L, "ScrollView.setClippingToBounds");
}

int setContainer(lua_State* L) {
    Args args(L, "ScrollView.setContainer");
    auto* self = args.self<ScrollView>(kScroll);
    auto* container = args.object<Node>(2, "Node");
    args.done(3);
    self->setContainer(container);
    return returnSelf(L);
}

int setContentOffset(lua_State* L) {
    Args args(L, "ScrollView.setContentOffset");
    auto* self = args.self<ScrollView>(kScroll);
    auto* offset = args.value<engine::Point>(2, "Point");
    args.done(3);
    self->setContentOffset(*offset);
    return returnSelf(L);
}

int setContentOffsetInDuration(lua_State* L) {
    Args args(L, "ScrollView.setContentOffsetInDuration");
    auto* self = args.self<ScrollView>(kScroll);
    auto* offset = args.value<engine::Point>(2, "Point");
    auto seconds = static_cast<float>(args.number(3));
    args.done(4);
    self->setContentOffsetInDuration(*offset, seconds);
    return returnSelf(L);
}

template <void (ScrollView::*set)(const engine::Size&)>
int setSize(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<ScrollView>(kScroll);
    auto* size = args.value<engine::Size>(2, "Size");
    args.done(3);
    (self->*set)(*size);
    return returnSelf(L);
}

int setContentSize(lua_State* L) { return setSize<&ScrollView::setContentSize>(L, "ScrollView.setContentSize"); }
int setViewSize(lua_State* L) { return setSize<&ScrollView::setViewSize>(L, "ScrollView.setViewSize"); }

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

int setZoomScale(lua_State* L) {
    Args args(L, "ScrollView.setZoomScale");
    auto* self = args.self<ScrollView>(kScroll);
    auto scale = static_cast<float>(args.number(2));
    bool animated = args.boolean(3);
    args.done(4);
    self->setZoomScale(scale, animated);
    return returnSelf(L);
}

int setZoomScaleInDuration(lua_State* L) {
    Args args(L, "ScrollView.setZoomScaleInDuration");
    auto* self = args.self<ScrollView>(kScroll);
    auto scale = static_cast<float>(args.number(2));
    auto seconds = static_cast<float>(args.number(3));
    args.done(4);
    self->setZoomScaleInDuration(scale, seconds);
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

// Table view. Its data source and delegate are the interfaces, or an engine object that implements them.

template <class Interface>
Interface* interfaceAt(lua_State* L, Args& args, int index, const char* type) {
    if (auto* object = engine::toScriptObject(L, index)) {
        if (auto* found = dynamic_cast<Interface*>(object)) return found;
    }
    return args.value<Interface>(index, type);
}

int tableCreate(lua_State* L) {
    Args args(L, "TableView.create");
    auto* source = interfaceAt<engine::TableViewDataSource>(L, args, 2, "TableViewDataSource");
    auto* size = args.value<engine::Size>(3, "Size");
    auto* container = args.object<Node>(4, "Node", true);
    args.check();
    glue::pushObject(L, TableView::create(source, *size, container), kTable);
    return 1;
}

template <class Push>
int readTable(lua_State* L, const char* function, Push push) {
    Args args(L, function);
    auto* self = args.self<TableView>(kTable);
    args.check();
    push(self);
    return 1;
}

int getDataSource(lua_State* L) {
    return readTable(L, "TableView.getDataSource",
                     [L](TableView* self) { tolua_pushusertype(L, self->getDataSource(), "TableViewDataSource"); });
}
int getDelegate(lua_State* L) {
    return readTable(L, "TableView.getDelegate",
                     [L](TableView* self) { tolua_pushusertype(L, self->getDelegate(), "TableViewDelegate"); });
}
int getVerticalFillOrder(lua_State* L) {
    return readTable(L, "TableView.getVerticalFillOrder",
                     [L](TableView* self) { lua_pushnumber(L, self->getVerticalFillOrder()); });
}
int dequeueCell(lua_State* L) {
    return readTable(L, "TableView.dequeueCell",
                     [L](TableView* self) { glue::pushObject(L, self->dequeueCell(), kCell); });
}

int cellAtIndex(lua_State* L) {
    Args args(L, "TableView.cellAtIndex");
    auto* self = args.self<TableView>(kTable);
    auto index = static_cast<unsigned>(args.number(2));
    args.check();
    glue::pushObject(L, self->cellAtIndex(index), kCell);
    return 1;
}

int setDataSource(lua_State* L) {
    Args args(L, "TableView.setDataSource");
    auto* self = args.self<TableView>(kTable);
    auto* source = interfaceAt<engine::TableViewDataSource>(L, args, 2, "TableViewDataSource");
    args.check();
    self->setDataSource(source);
    return returnSelf(L);
}

int setDelegate(lua_State* L) {
    Args args(L, "TableView.setDelegate");
    auto* self = args.self<TableView>(kTable);
    auto* delegate = interfaceAt<engine::TableViewDelegate>(L, args, 2, "TableViewDelegate");
    args.check();
    self->setDelegate(delegate);
    return returnSelf(L);
}

int setVerticalFillOrder(lua_State* L) {
    Args args(L, "TableView.setVerticalFillOrder");
    auto* self = args.self<TableView>(kTable);
    auto order = static_cast<int>(args.number(2));
    args.check();
    self->setVerticalFillOrder(order == engine::kFillBottomUp ? engine::kFillBottomUp : engine::kFillTopDown);
    return returnSelf(L);
}

template <void (TableView::*change)(unsigned)>
int changeRow(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<TableView>(kTable);
    auto index = static_cast<unsigned>(args.number(2));
    args.check();
    (self->*change)(index);
    return returnSelf(L);
}

int updateCellAtIndex(lua_State* L) {
    return changeRow<&TableView::updateCellAtIndex>(L, "TableView.updateCellAtIndex");
}
int insertCellAtIndex(lua_State* L) {
    return changeRow<&TableView::insertCellAtIndex>(L, "TableView.insertCellAtIndex");
}
int removeCellAtIndex(lua_State* L) {
    return changeRow<&TableView::removeCellAtIndex>(L, "TableView.removeCellAtIndex");
}

int tableReloadData(lua_State* L) {
    Args args(L, "TableView.reloadData");
    auto* self = args.self<TableView>(kTable);
    args.check();
    self->reloadData();
    return returnSelf(L);
}

// Table view cell.

int cellCreate(lua_State* L) {
    glue::pushObject(L, TableViewCell::create(), kCell);
    return 1;
}

template <unsigned (TableViewCell::*get)() const>
int readCell(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<TableViewCell>(kCell);
    args.check();
    lua_pushnumber(L, (self->*get)());
    return 1;
}

int getIdx(lua_State* L) { return readCell<&TableViewCell::getIdx>(L, "TableViewCell.getIdx"); }
int getObjectID(lua_State* L) { return readCell<&TableViewCell::getObjectID>(L, "TableViewCell.getObjectID"); }

template <void (TableViewCell::*set)(unsigned)>
int writeCell(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<TableViewCell>(kCell);
    auto value = static_cast<unsigned>(args.number(2));
    args.check();
    (self->*set)(value);
    return returnSelf(L);
}

int setIdx(lua_State* L) { return writeCell<&TableViewCell::setIdx>(L, "TableViewCell.setIdx"); }
int setObjectID(lua_State* L) { return writeCell<&TableViewCell::setObjectID>(L, "TableViewCell.setObjectID"); }

int cellReset(lua_State* L) {
    Args args(L, "TableViewCell.reset");
    auto* self = args.self<TableViewCell>(kCell);
    args.check();
    self->reset();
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

int ownDelete(lua_State* L) {
    Args args(L, "delete");
    auto* self = args.generatedSelf<DTableView>(kOwnTable);
    args.done(2);
    self->release();
    return 0;
}

int ownCreate(lua_State* L) {
    Args args(L, "create");
    auto* source = interfaceAt<engine::TableViewDataSource>(L, args, 2, "TableViewDataSource");
    auto* size = args.value<engine::Size>(3, "Size");
    auto* container = args.object<Node>(4, "Node", true);
    args.done(5);
    glue::pushObject(L, DTableView::create(source, *size, container), kOwnTable);
    return 1;
}

template <class Call>
int ownCall(lua_State* L, const char* function, Call call) {
    Args args(L, function);
    auto* self = args.generatedSelf<DTableView>(kOwnTable);
    call(args, self);
    return 0;
}

int ownReloadData(lua_State* L) {
    return ownCall(L, "reloadData", [](Args& args, DTableView* self) {
        args.done(2);
        self->reloadData();
    });
}
int ownReleaseCellsFreed(lua_State* L) {
    return ownCall(L, "releaseCellsFreed", [](Args& args, DTableView* self) {
        args.done(2);
        self->releaseCellsFreed();
    });
}
int ownUpdateContentOffset(lua_State* L) {
    return ownCall(L, "updateContentOffset", [](Args& args, DTableView* self) {
        args.done(2);
        self->updateContentOffset();
    });
}
int ownUpdateCellPositions(lua_State* L) {
    return ownCall(L, "updateCellPositions", [](Args& args, DTableView* self) {
        auto* cell = args.object<TableViewCell>(2, kCell);
        args.done(3);
        self->updateCellPositions(cell);
    });
}
int ownCcTouchMoved(lua_State* L) {
    return ownCall(L, "ccTouchMoved", [](Args& args, DTableView* self) {
        auto* touch = args.object<engine::Touch>(2, "Touch");
        args.object<engine::Object>(3, engine::ScriptEngine::kObjectType, true);  // the event, which nothing uses
        args.done(4);
        self->ccTouchMoved(touch);
    });
}
int ownRegisterWithTouchDispatcher(lua_State* L) {
    return ownCall(L, "registerWithTouchDispatcher", [](Args& args, DTableView* self) {
        args.done(2);
        self->registerWithTouchDispatcher();
    });
}
int ownUpdateCellAtIndex(lua_State* L) {
    return ownCall(L, "updateCellAtIndex", [](Args& args, DTableView* self) {
        auto index = static_cast<unsigned>(args.number(2));
        args.done(3);
        self->updateCellAtIndex(index);
    });
}
int ownSetCollectgarbage(lua_State* L) {
    return ownCall(L, "SetCollectgarbage", [](Args& args, DTableView* self) {
        auto refreshes = static_cast<std::uint16_t>(args.number(2));
        args.done(3);
        self->SetCollectgarbage(refreshes);
    });
}

}  // namespace

void openScrollViews(lua_State* L) {
    using namespace engine;
    for (auto [name, value] : {std::pair{"kScrollNone", kScrollNone},
                               {"kScrollHorizontal", kScrollHorizontal},
                               {"kScrollVertical", kScrollVertical},
                               {"kScrollBoth", kScrollBoth}}) {
        glue::constant(L, name, value);
    }
    glue::openClass(L, kScroll, "Layer",
                    {{"create", scrollCreate},
                     {"isBounceable", isBounceable},
                     {"isClippingToBounds", isClippingToBounds},
                     {"isDragging", isDragging},
                     {"isTouchMoved", isTouchMoved},
                     {"isNodeVisible", isNodeVisible},
                     {"getDirection", getDirection},
                     {"getZoomScale", getZoomScale},
                     {"getContainer", getContainer},
                     {"getContentOffset", getContentOffset},
                     {"minContainerOffset", minContainerOffset},
                     {"maxContainerOffset", maxContainerOffset},
                     {"getContentSize", getContentSize},
                     {"getViewSize", getViewSize},
                     {"setBounceable", setBounceable},
                     {"setClippingToBounds", setClippingToBounds},
                     {"setContainer", setContainer},
                     {"setContentOffset", setContentOffset},
                     {"setContentOffsetInDuration", setContentOffsetInDuration},
                     {"setContentSize", setContentSize},
                     {"setDirection", setDirection},
                     {"setViewSize", setViewSize},
                     {"setZoomScale", setZoomScale},
                     {"setZoomScaleInDuration", setZoomScaleInDuration},
                     {"addChild", addChild}});
    for (auto [name, value] : {std::pair{"kFillTopDown", kFillTopDown}, {"kFillBottomUp", kFillBottomUp}}) {
        glue::constant(L, name, value);
    }
    glue::openClass(L, "TableViewDataSource", "", {});
    glue::openClass(L, "TableViewDelegate", "", {});
    glue::openClass(L, kTable, kScroll,
                    {{"create", tableCreate},
                     {"getDataSource", getDataSource},
                     {"getDelegate", getDelegate},
                     {"getVerticalFillOrder", getVerticalFillOrder},
                     {"dequeueCell", dequeueCell},
                     {"cellAtIndex", cellAtIndex},
                     {"setDataSource", setDataSource},
                     {"setDelegate", setDelegate},
                     {"setVerticalFillOrder", setVerticalFillOrder},
                     {"updateCellAtIndex", updateCellAtIndex},
                     {"insertCellAtIndex", insertCellAtIndex},
                     {"removeCellAtIndex", removeCellAtIndex},
                     {"reloadData", tableReloadData}});
    glue::openClass(L, kCell, "Node",
                    {{"create", cellCreate},
                     {"getIdx", getIdx},
                     {"getObjectID", getObjectID},
                     {"setIdx", setIdx},
                     {"setObjectID", setObjectID},
                     {"reset", cellReset}});
    glue::openClass(L, kOwnTable, kTable,
                    {{"new", ownNewGlobal},
                     {"new_local", ownNewLocal},
                     {".call", ownNewLocal},
                     {"delete", ownDelete},
                     {"create", ownCreate},
                     {"reloadData", ownReloadData},
                     {"releaseCellsFreed", ownReleaseCellsFreed},
                     {"updateContentOffset", ownUpdateContentOffset},
                     {"updateCellPositions", ownUpdateCellPositions},
                     {"ccTouchMoved", ownCcTouchMoved},
                     {"registerWithTouchDispatcher", ownRegisterWithTouchDispatcher},
                     {"updateCellAtIndex", ownUpdateCellAtIndex},
                     {"SetCollectgarbage", ownSetCollectgarbage}});
}
