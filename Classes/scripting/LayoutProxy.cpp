/*
 * Loads a layout for a script and keeps what the script needs from it: nodes by member name,
 * arrays of nodes by callback name, and the handlers that wrap script functions. Reading fills the
 * two dictionaries that the lookups search. Handlers from `addHandler` share one list; those bound
 * to a control are also stored beside that control, and keypad handlers are registered with the
 * shared dispatcher too, so a removal has several places to visit. The selector handler stands
 * apart and gets the menu and control callbacks that reach the proxy itself.
 */
#include "scripting/LayoutProxy.h"

#include "components/layout/DCCBReader.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptObjects.h"
#include "engine/widget/Control.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/ScriptTypes.h"

using engine::Node;

LayoutProxy* LayoutProxy::create() { return engine::make<LayoutProxy>(); }

LayoutProxy::~LayoutProxy() {
    for (LuaEventHandler* handler : m_keypadHandlers) engine::KeypadDispatcher::shared()->removeDelegate(handler);
}

Node* LayoutProxy::readCCBFromFile(const char* name) {
    if (!name) return nullptr;
    DCCBReader reader;
    reader.setScriptControlled(true);
    Node* root = reader.readNodeGraphFromFile(name, this);
    if (!root) return nullptr;
    for (const auto& [member, node] : reader.getOwnerOutlets()) {
        if (!member.empty()) m_members->setObject(node, member);
    }
    // Several nodes may share a callback name, so each name has an array, made at its first node.
    // Reading another layout with the same name adds to that array and does not replace it.
    for (const auto& [callback, node] : reader.getOwnerCallbacks()) {
        if (callback.empty()) continue;
        auto* nodes = static_cast<engine::Array*>(m_callbacks->objectForKey(callback));
        if (!nodes) m_callbacks->setObject(nodes = engine::Array::create(), callback);
        nodes->addObject(node);
    }
    // The reader ends with this call, so its animation manager is attached to the root for later
    // use.
    root->setUserObject(reader.getAnimationManager());
    return root;
}

Node* LayoutProxy::getNode(const char* name) const {
    return name ? dynamic_cast<Node*>(m_members->objectForKey(name)) : nullptr;
}

engine::Array* LayoutProxy::getSelecorOwner(const char* name) const {
    return name ? dynamic_cast<engine::Array*>(m_callbacks->objectForKey(name)) : nullptr;
}

// Compares by identity and stops at the first match, so a node stored under two names reports just
// one of them.
std::string LayoutProxy::getMemberName(const engine::Object* object) const {
    for (unsigned index = 0; object && index < m_members->count(); ++index) {
        if (m_members->objectAtIndex(index) == object) return m_members->keys()[index].text();
    }
    return "";
}

void LayoutProxy::nodeToTypeForLua(lua_State* state, engine::Object* object, const char* typeName) {
    glue::pushByName(state, object, typeName);
}

LuaEventHandler* LayoutProxy::addHandler(int id) {
    // An id of 0 raises a script error in `handle`, before the list is touched.
    LuaEventHandler* handler = LuaEventHandler::create(m_state)->handle(id);
    m_handlers->addObject(handler);
    return handler;
}

LuaEventHandler* LayoutProxy::getHandler(int id) const {
    for (unsigned index = 0; index < m_handlers->count(); ++index) {
        auto* handler = static_cast<LuaEventHandler*>(m_handlers->objectAtIndex(index));
        if (handler->getHandler() == id) return handler;
    }
    return nullptr;
}

LuaEventHandler* LayoutProxy::handlerOf(lua_State* state, int index) const {
    engine::ScriptEngine* scripts = engine::ScriptEngine::of(state);
    if (!scripts || !lua_isfunction(state, index)) return nullptr;
    // The comparison pushes a function, which would shift the meaning of a negative index. With 3
    // values on the stack, -1 becomes 3 and still names the same value after the push.
    if (index < 0) index += lua_gettop(state) + 1;
    auto isBoundTo = [&](LuaEventHandler* handler) {
        if (!scripts->pushHandler(handler->getHandler())) return false;
        bool same = lua_rawequal(state, -1, index);
        lua_pop(state, 1);
        return same;
    };
    for (unsigned at = 0; at < m_handlers->count(); ++at) {
        auto* handler = static_cast<LuaEventHandler*>(m_handlers->objectAtIndex(at));
        if (isBoundTo(handler)) return handler;
    }
    // `releaseMembers` empties the first list but leaves the handlers of controls, so these are
    // searched as well.
    for (const auto& [control, handler] : m_controlHandlers) {
        if (isBoundTo(handler)) return handler;
    }
    return nullptr;
}

LuaEventHandler* LayoutProxy::handleKeypad(int id) {
    LuaEventHandler* handler = addHandler(id);
    engine::KeypadDispatcher::shared()->addDelegate(handler);
    m_keypadHandlers.emplace_back(handler);
    return handler;
}

LuaEventHandler* LayoutProxy::handleEvent(engine::TimelinePlayer* player, int id) {
    // `addHandler` has already set the function; the 0 makes this second call keep it and just
    // attach the player.
    return addHandler(id)->handle(player, 0);
}

LuaEventHandler* LayoutProxy::handleEvent(engine::Control* control, int id, unsigned events) {
    // Controls that use the same id share one handler. Without a control the handler is still made
    // and listed, but attached to nothing.
    LuaEventHandler* handler = getHandler(id);
    if (!handler) handler = addHandler(id)->setTypename(glue::nameOf<engine::ControlButton>());
    if (!control) return handler;
    control->addTarget({handler, &LuaEventHandler::controlAction}, events);
    m_controlHandlers.emplace_back(control, handler);
    return handler;
}

LuaEventHandler* LayoutProxy::removeHandler(LuaEventHandler* handler) {
    // The lists may hold the last references, and the handler is still needed for `removeTarget`
    // below.
    RefPtr<LuaEventHandler> held = handler;
    m_handlers->removeObject(handler);
    std::erase_if(m_controlHandlers, [handler](const auto& entry) {
        if (entry.second != handler) return false;
        // A control that is already gone gives null here; its entry is erased all the same.
        if (engine::Control* control = entry.first.get()) control->removeTarget(handler);
        return true;
    });
    return handler;
}

LuaEventHandler* LayoutProxy::removeKeypadHandler(LuaEventHandler* handler) {
    if (handler) engine::KeypadDispatcher::shared()->removeDelegate(handler);
    return removeHandler(handler);
}

void LayoutProxy::handleSelector(int id) {
    // A handler made here does not enter `m_handlers`, so `getHandler` and `handlerOf` do not find
    // it and `releaseMembers` does not drop it.
    setSelectorHandler(id > 0 ? LuaEventHandler::create(m_state)->handle(id) : nullptr);
}

void LayoutProxy::setSelectorHandler(LuaEventHandler* handler) { m_selectorHandler = handler; }

LuaEventHandler* LayoutProxy::getSelectorHandler() const { return m_selectorHandler; }

void LayoutProxy::menuItemCallback(engine::Object* sender) {
    if (m_selectorHandler) m_selectorHandler->action(sender);
}

void LayoutProxy::controlCallback(engine::Object* sender, unsigned event) {
    if (m_selectorHandler) m_selectorHandler->controlAction(sender, event);
}

void LayoutProxy::releaseMembers() {
    m_callbacks->removeAllObjects();
    m_members->removeAllObjects();
    m_handlers->removeAllObjects();
}

void LayoutProxy::deliverChildren(Node* from, Node* to) {
    if (!from || !to) return;
    // Removing a child changes the list, so the loop runs over a copy. The reference keeps the
    // child alive while neither parent has it.
    for (Node* child : from->copyChildren()) {
        RefPtr<Node> held = child;
        int zOrder = child->getZOrder();
        from->removeChild(child, true);
        to->addChild(child, zOrder);
    }
}
