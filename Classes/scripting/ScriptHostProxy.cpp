// The layout proxy's script functions.
#include "engine/layout/TimelinePlayer.h"
#include "engine/widget/Control.h"
#include "engine/widget/MenuItem.h"
#include "scripting/HostGlue.h"
#include "scripting/LayoutProxy.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/ScriptHost.h"

using glue::Args;
using glue::returnSelf;

namespace {

constexpr const char* kType = "LayoutProxy";

int create(lua_State* L) {
    Args args(L, "LayoutProxy.create");
    args.done(2);
    LayoutProxy* proxy = LayoutProxy::create();
    if (proxy) proxy->initProxy(L);
    glue::pushObject(L, proxy, kType);
    return 1;
}

int releaseMembers(lua_State* L) {
    Args args(L, "LayoutProxy.releaseMembers");
    auto* self = args.self<LayoutProxy>(kType);
    args.done(2);
    self->releaseMembers();
    return returnSelf(L);
}

int getMemberName(lua_State* L) {
    Args args(L, "LayoutProxy.getMemberName");
    auto* self = args.self<LayoutProxy>(kType);
    auto* object = args.object<engine::Object>(2, engine::ScriptEngine::kObjectType, true);
    args.done(3);
    lua_pushstring(L, self->getMemberName(object).c_str());
    return 1;
}

int getMemberVariables(lua_State* L) {
    Args args(L, "LayoutProxy.getMemberVariables");
    auto* self = args.self<LayoutProxy>(kType);
    args.done(2);
    glue::pushObject(L, self->getMemberVariables(), "Dictionary");
    return 1;
}

int getNode(lua_State* L) {
    Args args(L, "LayoutProxy.getNode");
    auto* self = args.self<LayoutProxy>(kType);
    const char* name = args.string(2);
    args.done(3);
    glue::pushObject(L, self->getNode(name), "Node");
    return 1;
}

int getNodeWithType(lua_State* L) {
    Args args(L, "LayoutProxy.getNodeWithType");
    auto* self = args.self<LayoutProxy>(kType);
    const char* name = args.string(2);
    const char* type = args.string(3);
    args.done(4);
    LayoutProxy::nodeToTypeForLua(L, self->getNode(name), type);
    return 1;
}

int nodeToType(lua_State* L) {
    Args args(L, "LayoutProxy.nodeToType");
    args.self<LayoutProxy>(kType);
    auto* object = args.object<engine::Object>(2, engine::ScriptEngine::kObjectType, true);
    const char* type = args.string(3);
    args.done(4);
    LayoutProxy::nodeToTypeForLua(L, object, type);
    return 1;
}

int handleEditEvent(lua_State* L) {
    Args args(L, "LayoutProxy.handleEditEvent");
    auto* self = args.self<LayoutProxy>(kType);
    auto* control = args.object<engine::Control>(2, "Control");
    args.function(3);
    args.done(4);
    self->handleEvent(control, args.functionId(3), engine::kControlEventTouchUpInside);
    return returnSelf(L);
}

// Serves as handleControlEvent too. Events of 0 stand for touch up inside.
int handleButtonEvent(lua_State* L) {
    Args args(L, "LayoutProxy.handleButtonEvent");
    auto* self = args.self<LayoutProxy>(kType);
    auto* control = args.object<engine::Control>(2, "Control");
    args.function(3);
    auto events = static_cast<unsigned>(args.number(4, 0));
    args.done(5);
    self->handleEvent(control, args.functionId(3), events ? events : engine::kControlEventTouchUpInside);
    return returnSelf(L);
}

int handleKeypad(lua_State* L) {
    Args args(L, "LayoutProxy.handleKeypad");
    auto* self = args.self<LayoutProxy>(kType);
    args.function(2);
    args.done(3);
    self->handleKeypad(args.functionId(2));
    return returnSelf(L);
}

// By a node when the first argument is an object, else by the callback name that the layout gives its items.
int handleMenuEvent(lua_State* L) {
    Args args(L, "LayoutProxy.handleMenuEvent");
    auto* self = args.self<LayoutProxy>(kType);
    const bool byNode = lua_isuserdata(L, 2);
    auto* node = byNode ? args.object<engine::Node>(2, "Node") : nullptr;
    const char* name = byNode ? nullptr : args.string(2);
    args.function(3);
    args.done(4);
    auto give = [L](engine::Object* object) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(object)) {
            item->registerScriptTapHandler(engine::ScriptEngine::addHandler(L, 3));
        }
    };
    if (byNode) {
        give(node);
    } else if (engine::Array* items = self->getSelecorOwner(name)) {
        for (unsigned index = 0; index < items->count(); ++index) give(items->objectAtIndex(index));
    }
    return returnSelf(L);
}

int handleAnimationComplate(lua_State* L) {
    Args args(L, "LayoutProxy.handleAnimationComplate");
    auto* self = args.self<LayoutProxy>(kType);
    auto* player = args.object<engine::TimelinePlayer>(2, "TimelinePlayer");
    args.function(3);
    args.done(4);
    self->handleEvent(player, args.functionId(3));
    return returnSelf(L);
}

int handleSelector(lua_State* L) {
    Args args(L, "LayoutProxy.handleSelector");
    auto* self = args.self<LayoutProxy>(kType);
    args.function(2);
    args.done(3);
    self->handleSelector(args.functionId(2));
    return returnSelf(L);
}

int removeHandler(lua_State* L) {
    Args args(L, "LayoutProxy.removeHandler");
    auto* self = args.self<LayoutProxy>(kType);
    auto* handler = args.object<LuaEventHandler>(2, "LuaEventHandler");
    args.done(3);
    self->removeHandler(handler);
    return returnSelf(L);
}

// The handler is found by its function, since each passing of a function gives it a new id.
int removeFunction(lua_State* L) {
    Args args(L, "LayoutProxy.removeFunction");
    auto* self = args.self<LayoutProxy>(kType);
    args.function(2);
    args.done(3);
    self->removeHandler(self->handlerOf(L, 2));
    return returnSelf(L);
}

int removeKeypadHandler(lua_State* L) {
    Args args(L, "LayoutProxy.removeKeypadHandler");
    auto* self = args.self<LayoutProxy>(kType);
    args.function(2);
    args.done(3);
    self->removeKeypadHandler(self->handlerOf(L, 2));
    return returnSelf(L);
}

int getSelectorHandler(lua_State* L) {
    Args args(L, "LayoutProxy.getSelectorHandler");
    auto* self = args.self<LayoutProxy>(kType);
    args.done(2);
    glue::pushObject(L, self->getSelectorHandler(), "LuaEventHandler");
    return 1;
}

int setSelectorHandler(lua_State* L) {
    Args args(L, "LayoutProxy.setSelectorHandler");
    auto* self = args.self<LayoutProxy>(kType);
    auto* handler = args.object<LuaEventHandler>(2, "LuaEventHandler", true);
    args.done(3);
    self->setSelectorHandler(handler);
    return returnSelf(L);
}

int deliverChildren(lua_State* L) {
    Args args(L, "LayoutProxy.deliverChildren");
    args.self<LayoutProxy>(kType);
    auto* from = args.object<engine::Node>(2, "Node", true);
    auto* to = args.object<engine::Node>(3, "Node", true);
    args.done(4);
    LayoutProxy::deliverChildren(from, to);
    return 0;
}

int readCCBFromFile(lua_State* L) {
    Args args(L, "LayoutProxy.readCCBFromFile");
    auto* self = args.self<LayoutProxy>(kType);
    const char* name = args.string(2);
    args.done(3);
    glue::pushObject(L, self->readCCBFromFile(name), "Node");
    return 1;
}

}  // namespace

void openLayoutProxy(lua_State* L) {
    glue::declareTypes(L, {"Dictionary", "Control", "TimelinePlayer", "MenuItem"});
    glue::openClass(L, kType, "Layer",
                    {{"create", create},
                     {"releaseMembers", releaseMembers},
                     {"getMemberName", getMemberName},
                     {"getMemberVariables", getMemberVariables},
                     {"getNode", getNode},
                     {"getNodeWithType", getNodeWithType},
                     {"nodeToType", nodeToType},
                     {"handleEditEvent", handleEditEvent},
                     {"handleButtonEvent", handleButtonEvent},
                     {"handleControlEvent", handleButtonEvent},
                     {"handleKeypad", handleKeypad},
                     {"handleMenuEvent", handleMenuEvent},
                     {"handleAnimationComplate", handleAnimationComplate},
                     {"handleSelector", handleSelector},
                     {"removeHandler", removeHandler},
                     {"removeFunction", removeFunction},
                     {"removeKeypadHandler", removeKeypadHandler},
                     {"getSelectorHandler", getSelectorHandler},
                     {"setSelectorHandler", setSelectorHandler},
                     {"deliverChildren", deliverChildren},
                     {"readCCBFromFile", readCCBFromFile}});
}
