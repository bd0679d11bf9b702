/*
 * Passes events from timelines, tables, HTTP requests, purchases and keys to a single script
 * function, found by the id that `handle` stores. An event first asks `scripts` whether there is a
 * function to call, then pushes its arguments in order and calls with their exact count. Most
 * events go through the engine's own call, while table and scroll events use `runLuaFunction`,
 * which leaves the values below its arguments alone. The function's answer is used for the row
 * count, the cell and the cell size; elsewhere it is dropped.
 */
#include "scripting/LuaEventHandler.h"

#include "app/GameManager.h"
#include "engine/net/HttpAgent.h"
#include "engine/net/HttpResponse.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptObjects.h"
#include "network/HttpClient.h"
#include "scripting/LuaCall.h"

using engine::ScriptEngine;
using engine::TableView;
using engine::TableViewCell;
using engine::Touch;

namespace {

constexpr const char* kOwnType = "LuaEventHandler";
// More rows than any list of the game holds: a bag keeps at most 300 pieces of equipment and 200 pills, and the arena
// ranks 10000 players. A table measures every row it has, so a count beyond this would stall the game.
constexpr int kMostRows = 10000;

}  // namespace

LuaEventHandler* LuaEventHandler::createAppHandler(lua_State*, int id) {
    return engine::singleton<LuaEventHandler>()->handle(id);
}

lua_State* LuaEventHandler::defaultState() { return ScriptEngine::defaultEngine()->state(); }

LuaEventHandler* LuaEventHandler::handle(int id) {
    // `luaL_error` does not return, so the handler keeps its former id.
    if (id == 0) luaL_error(defaultState(), "unlocked references are obsolete");
    m_id = id;
    return this;
}

LuaEventHandler* LuaEventHandler::handle(engine::TimelinePlayer* player, int id) {
    // An id of 0 or below leaves the present function in place, which lets a caller set the
    // function first and attach the player afterwards.
    if (id > 0) handle(id);
    m_player = player;
    if (player) player->setDelegate(this);
    return this;
}

LuaEventHandler* LuaEventHandler::handle(engine::HttpRequest* request, int id) {
    // Without a request nothing changes: the id is not taken over either.
    if (!request) return this;
    if (id > 0) handle(id);
    auto respond = [self = RefPtr(this)](engine::HttpRequest* sent, const engine::TransferResult& result) {
        sent->setResponseCallback({});
        self->onHttpResponse(engine::construct<engine::HttpResponse>(sent, result));
    };
    request->setResponseCallback({this, respond});
    GameManager::sharedGameManager()->getHttpClient()->getAgent()->send(request);
    return this;
}

void LuaEventHandler::onHttpResponse(engine::HttpResponse* response) {
    if (ScriptEngine* engine = scripts()) {
        engine->pushObject(response, "HttpResponse");
        engine->pushObject(this, kOwnType);
        executeHandler(2);
    }
}

LuaEventHandler* LuaEventHandler::setTypename(const char* name) {
    m_typeName = name ? name : "";
    return this;
}

// Callers ask this before they push anything. Arguments pushed for a function that does not exist
// would have no call to consume them.
ScriptEngine* LuaEventHandler::scripts() const {
    ScriptEngine* engine = sharedEngine();
    return engine && engine->hasHandler(m_id) ? engine : nullptr;
}

// Does not check the id itself. The events in this class have been through `scripts` before they
// push, and an outside caller must have pushed exactly `argCount` values.
void LuaEventHandler::executeHandler(unsigned argCount) {
    if (ScriptEngine* engine = sharedEngine()) engine->executeFunction(m_id, argCount);
}

void LuaEventHandler::send(LuaEvents event) {
    if (ScriptEngine* engine = scripts()) {
        engine->pushInt(event);
        executeHandler(1);
    }
}

void LuaEventHandler::sendObject(engine::Object* object, const char* type) {
    if (ScriptEngine* engine = scripts()) {
        engine->pushObject(object, type);
        executeHandler(1);
    }
}

void LuaEventHandler::call(const char* text) {
    if (ScriptEngine* engine = scripts()) engine->executeEvent(m_id, text ? text : "");
}

// The type given to `setTypename` decides how the script sees the sender. Without one it is a
// general object here and a "Control" in `controlAction`.
void LuaEventHandler::action(engine::Object* sender) { sendObject(sender, senderType(ScriptEngine::kObjectType)); }

void LuaEventHandler::controlAction(engine::Object* sender, unsigned event) {
    if (ScriptEngine* engine = scripts()) {
        engine->pushObject(sender, senderType("Control"));
        engine->pushInt(event);
        executeHandler(2);
    }
}

void LuaEventHandler::completedAnimationSequenceNamed(const std::string& name) {
    if (ScriptEngine* engine = scripts()) {
        engine->pushObject(m_player, "TimelinePlayer");
        engine->pushString(name);
        engine->pushObject(this, kOwnType);
        executeHandler(3);
    }
}

void LuaEventHandler::onIAPProductList(engine::Dictionary* products) { sendObject(products, "Dictionary"); }

void LuaEventHandler::onIAPRestore(engine::Array* products) { sendObject(products, "Array"); }

// The function gets success, product, receipt and code, in this order. Missing texts arrive as
// empty strings, so the script can use them without testing for nil.
void LuaEventHandler::onIAPBuy(bool succeeded, const char* product, const char* receipt, int code) {
    if (ScriptEngine* engine = scripts()) {
        engine->pushBoolean(succeeded);
        engine->pushString(product ? product : "");
        engine->pushString(receipt ? receipt : "");
        engine->pushInt(code);
        executeHandler(4);
    }
}

void LuaEventHandler::pushNil() { ScriptEngine::defaultEngine()->pushNil(); }

void LuaEventHandler::pushInt(int value) { ScriptEngine::defaultEngine()->pushInt(value); }

void LuaEventHandler::pushFloat(float value) { ScriptEngine::defaultEngine()->pushFloat(value); }

void LuaEventHandler::pushBoolean(bool value) { ScriptEngine::defaultEngine()->pushBoolean(value); }

// A null text becomes nil, since `lua_pushstring` pushes nil for a null pointer; in `call` it
// becomes an empty string instead.
void LuaEventHandler::pushString(const char* text) { lua_pushstring(defaultState(), text); }

void LuaEventHandler::pushCCObject(engine::Object* object, const char* typeName) {
    ScriptEngine::defaultEngine()->pushObject(object, typeName ? typeName : ScriptEngine::kObjectType);
}

int LuaEventHandler::runFunctionHandler(int id, int argCount, bool convertResult) {
    ScriptEngine* engine = ScriptEngine::defaultEngine();
    // This way hands the function's answer back as a number; the other ignores the answer.
    if (convertResult) return runLuaFunction(id, argCount, true);
    engine->executeFunction(id, argCount);
    return 0;
}

int LuaEventHandler::runString(const char* code) {
    return ScriptEngine::defaultEngine()->executeString(code ? code : "");
}

// A table asks while a script's `reloadData` is running, so its events use the call that leaves the stack alone.

ScriptEngine* LuaEventHandler::beginTableEvent(const char* event, TableView* table) const {
    // Event name and table are the first two arguments of each table event, so the counts passed
    // to `runLuaFunction` are 2 plus whatever the event adds.
    ScriptEngine* engine = scripts();
    if (engine) {
        engine->pushString(event);
        engine->pushObject(table, "TableView");
    }
    return engine;
}

unsigned LuaEventHandler::numberOfCellsInTableView(TableView* table) {
    // A negative count becomes 0. A count above the limit also gives an empty table and not a
    // shortened one: 10000 rows are accepted, 10001 give 0 and a log entry.
    const int count = beginTableEvent("numberOfCells", table) ? runLuaFunction(m_id, 2, true) : 0;
    if (count <= kMostRows) return std::max(count, 0);
    logError("LuaEventHandler.numberOfCells: {} rows refused, more than the {} that a list may have", count, kMostRows);
    return 0;
}

TableViewCell* LuaEventHandler::tableCellAtIndex(TableView* table, unsigned index) {
    // The recycled cell is offered to the script as a fourth argument for reuse. When there is
    // none the argument is left out, so the count is 3. Without a function the recycled cell, or
    // null, is the answer.
    TableViewCell* recycled = table->dequeueCell();
    ScriptEngine* engine = beginTableEvent("cellAtIndex", table);
    if (!engine) return recycled;
    engine->pushInt(index);
    if (recycled) engine->pushObject(recycled, "TableViewCell");
    runLuaFunction(m_id, recycled ? 4 : 3, false);

    // The answer lies on top of the stack and has to be read before `finishRunLuaFunction` pops
    // it. Nil or an object of another class gives null, which is logged and returned.
    auto* cell = dynamic_cast<TableViewCell*>(engine::toScriptObject(engine->state(), -1));
    finishRunLuaFunction(engine->state());
    if (!cell) logError("#ferror in function 'LuaEventHandler.tableCellAtIndex'.");
    return cell;
}

engine::Size LuaEventHandler::tableCellSizeForIndex(TableView* table, unsigned index) {
    ScriptEngine* engine = beginTableEvent("cellSize", table);
    if (!engine) return {};
    engine->pushInt(static_cast<int>(index));
    runLuaFunction(m_id, 3, false);

    auto* answer = static_cast<engine::Size*>(engine::toScriptValue(engine->state(), -1, "Size"));
    // Copied before the pop, because Lua may collect the value once it has left the stack. An
    // answer that is no size gives a default one.
    engine::Size size = answer ? *answer : engine::Size();
    finishRunLuaFunction(engine->state());
    return size;
}

engine::Size LuaEventHandler::cellSizeForTable(TableView* table) {
    // The script sees the same "cellSize" event for the table as a whole, told apart by the
    // invalid index.
    return tableCellSizeForIndex(table, engine::kInvalidIndex);
}

void LuaEventHandler::sendCellEvent(const char* event, TableView* table, TableViewCell* cell, Touch* touch) {
    if (ScriptEngine* engine = beginTableEvent(event, table)) {
        engine->pushObject(cell, "TableViewCell");
        engine->pushObject(touch, "Touch");
        // Asking for a number makes the call take the answer off the stack, so no
        // `finishRunLuaFunction` is needed; the number itself is ignored. Events without a touch
        // still pass four arguments, with a null touch.
        runLuaFunction(m_id, 4, true);
    }
}

void LuaEventHandler::tableCellTouched(TableView* table, TableViewCell* cell) {
    // The plain delegate call carries no touch, so the longer form gets null and the script
    // receives the same "cellTouched" event either way.
    tableCellTouched(table, cell, nullptr);
}

void LuaEventHandler::tableCellTouched(TableView* table, TableViewCell* cell, Touch* touch) {
    sendCellEvent("cellTouched", table, cell, touch);
}

void LuaEventHandler::tableCellTouchBegan(TableView* table, TableViewCell* cell, Touch* touch) {
    sendCellEvent("cellTouchBegan", table, cell, touch);
}

void LuaEventHandler::tableCellTouchEnded(TableView* table, TableViewCell* cell, Touch* touch) {
    sendCellEvent("cellTouchEnded", table, cell, touch);
}

void LuaEventHandler::tableCellHighlight(TableView* table, TableViewCell* cell) {
    sendCellEvent("cellHighlight", table, cell, nullptr);
}

void LuaEventHandler::tableCellUnhighlight(TableView* table, TableViewCell* cell) {
    sendCellEvent("cellUnhighlight", table, cell, nullptr);
}

void LuaEventHandler::tableCellWillRecycle(TableView* table, TableViewCell* cell) {
    sendCellEvent("cellWillRecycle", table, cell, nullptr);
}

void LuaEventHandler::sendScrollEvent(const char* event, engine::ScrollView* view) {
    if (ScriptEngine* engine = scripts()) {
        engine->pushString(event);
        engine->pushObject(view, "ScrollView");
        // As with cell events, the converted answer is dropped, which leaves the stack as it was
        // before the two pushes.
        runLuaFunction(m_id, 2, true);
    }
}
