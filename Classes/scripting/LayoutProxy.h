#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "utils/Core.h"

struct lua_State;
class LuaEventHandler;
namespace engine {
class Control;
class TimelinePlayer;
}  // namespace engine

// Reads a layout for a script: the nodes that the layout names and the buttons of its callbacks are kept by name, and
// the script's functions become handlers that the proxy owns.
class LayoutProxy : public engine::Layer, public engine::LayoutTarget {
public:
    static LayoutProxy* create();
    // Takes its keypad handlers out of the dispatcher: they go with the screen that holds the proxy.
    ~LayoutProxy() override;
    void initProxy(lua_State* state) { m_state = state; }

    // The root, or null when the layout cannot be read. Names read before stay, unless the layout names them again.
    engine::Node* readCCBFromFile(const char* name);
    engine::Node* getNode(const char* name) const;
    // The buttons that the layout gives that callback, or null.
    engine::Array* getSelecorOwner(const char* name) const;
    engine::Dictionary* getMemberVariables() const { return m_members; }
    // Empty when the object has no name.
    std::string getMemberName(const engine::Object* object) const;
    // Pushes the object as that type: nil when it is of another class. An unknown type counts as a plain node.
    static void nodeToTypeForLua(lua_State* state, engine::Object* object, const char* typeName);

    LuaEventHandler* addHandler(int id);
    LuaEventHandler* getHandler(int id) const;
    // The handler whose function is the value at that index of the stack, or null.
    LuaEventHandler* handlerOf(lua_State* state, int index) const;
    // The back key calls the function with 0, the menu key with 1.
    LuaEventHandler* handleKeypad(int id);
    // The end of each timeline calls the function with the player, the timeline's name and the handler.
    LuaEventHandler* handleEvent(engine::TimelinePlayer* player, int id);
    // The handler lasts as long as the control, or until it is removed.
    LuaEventHandler* handleEvent(engine::Control* control, int id, unsigned events);
    LuaEventHandler* removeHandler(LuaEventHandler* handler);
    LuaEventHandler* removeFunction(int id) { return removeHandler(getHandler(id)); }
    LuaEventHandler* removeKeypadHandler(LuaEventHandler* handler);
    LuaEventHandler* removeKeypadHandler(int id) { return removeKeypadHandler(getHandler(id)); }

    // A new handler for an id above 0, else none.
    void handleSelector(int id);
    void setSelectorHandler(LuaEventHandler* handler);
    LuaEventHandler* getSelectorHandler() const;
    void menuItemCallback(engine::Object* sender);
    void controlCallback(engine::Object* sender, unsigned event);

    // Forgets the names and the handlers, except those of controls; the keypad keeps those it has.
    void releaseMembers();
    // Moves every child, in order and with its z order.
    static void deliverChildren(engine::Node* from, engine::Node* to);

private:
    lua_State* m_state = nullptr;
    RefPtr<engine::Dictionary> m_members = engine::Dictionary::create();
    RefPtr<engine::Dictionary> m_callbacks = engine::Dictionary::create();
    RefPtr<engine::Array> m_handlers = engine::Array::create();
    RefPtr<LuaEventHandler> m_selectorHandler;
    // Controls do not hold their targets.
    std::vector<std::pair<WeakRef<engine::Control>, RefPtr<LuaEventHandler>>> m_controlHandlers;
    std::vector<WeakRef<LuaEventHandler>> m_keypadHandlers;
};
