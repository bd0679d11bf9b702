#pragma once

#include "engine/layout/TimelinePlayer.h"
#include "engine/widget/TableView.h"
#include "utils/Core.h"

struct lua_State;
namespace engine {
class HttpRequest;
class HttpResponse;
class ScriptEngine;
}  // namespace engine

enum LuaEvents {
    kLuaEventKeyBack = 0,
    kLuaEventKeyMenu = 1,
    kLuaEventAppEnterBackground = 2,
    kLuaEventAppEnterForeground = 3,
};

// Turns the engine's callbacks into calls of one script function. Without a function, or once the script engine that
// had it is purged, every event does nothing.
class LuaEventHandler : public engine::Layer,
                        public engine::TimelineDelegate,
                        public engine::TableViewDelegate,
                        public engine::TableViewDataSource {
public:
    // There is only one state, so none needs to be named.
    static LuaEventHandler* create(lua_State* = nullptr) { return engine::make<LuaEventHandler>(); }
    // The one handler that lasts as long as the process, with a new function.
    static LuaEventHandler* createAppHandler(lua_State* state, int id);
    static lua_State* defaultState();

    // For bindings only: an id of 0 raises a script error.
    LuaEventHandler* handle(int id);
    // These two keep the present function for an id of 0.
    LuaEventHandler* handle(engine::TimelinePlayer* player, int id);
    // Sends the request, and lives until the function has got the response.
    LuaEventHandler* handle(engine::HttpRequest* request, int id);
    int getHandler() const { return m_id; }
    // The script type of the sender in `action` and `controlAction`.
    LuaEventHandler* setTypename(const char* name);

    void call(const char* text);
    void action(engine::Object* sender);
    void controlAction(engine::Object* sender, unsigned event);
    void applicationStateChange(LuaEvents event) { send(event); }
    // With the values that the caller has pushed.
    void executeHandler(unsigned argCount);
    void onIAPProductList(engine::Dictionary* products);
    void onIAPBuy(bool succeeded, const char* product, const char* receipt, int code);
    void onIAPRestore(engine::Array* products);

    // Shortcuts to the script engine.
    void pushNil();
    void pushInt(int value);
    void pushFloat(float value);
    void pushBoolean(bool value);
    void pushString(const char* text);
    void pushCCObject(engine::Object* object, const char* typeName);
    // The game's call with `convertResult`; otherwise the engine's, which gives 0.
    int runFunctionHandler(int id, int argCount, bool convertResult);
    int runString(const char* code);

    void keyBackClicked() override { send(kLuaEventKeyBack); }
    void keyMenuClicked() override { send(kLuaEventKeyMenu); }
    void completedAnimationSequenceNamed(const std::string& name) override;

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    virtual void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch);
    virtual void tableCellTouchBegan(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch);
    virtual void tableCellTouchEnded(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch);
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override { sendScrollEvent("scroll", view); }
    void scrollViewDidZoom(engine::ScrollView* view) override { sendScrollEvent("zoom", view); }

private:
    // Null when there is nothing to call.
    engine::ScriptEngine* scripts() const;
    // The same, after pushing the event's name and the table.
    engine::ScriptEngine* beginTableEvent(const char* event, engine::TableView* table) const;
    void onHttpResponse(engine::HttpResponse* response);
    void send(LuaEvents event);
    void sendObject(engine::Object* object, const char* type);
    void sendCellEvent(const char* event, engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch);
    void sendScrollEvent(const char* event, engine::ScrollView* view);
    const char* senderType(const char* fallback) const { return m_typeName.empty() ? fallback : m_typeName.c_str(); }

    std::string m_typeName;
    int m_id = 0;
    WeakRef<engine::TimelinePlayer> m_player;
};
