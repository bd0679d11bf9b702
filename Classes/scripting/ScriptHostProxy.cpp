// The layout proxy's script functions.
#include "engine/layout/TimelinePlayer.h"
#include "engine/widget/Control.h"
#include "engine/widget/MenuItem.h"
#include "scripting/HostGlue.h"
#include "scripting/LayoutProxy.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/ScriptHost.h"

using glue::Args;
using glue::Function;
using glue::method;
using glue::Nullable;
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

int deliverChildren(lua_State* L) {
    Args args(L, "LayoutProxy.deliverChildren");
    args.self<LayoutProxy>(kType);
    auto* from = args.object<engine::Node>(2, "Node", true);
    auto* to = args.object<engine::Node>(3, "Node", true);
    args.done(4);
    LayoutProxy::deliverChildren(from, to);
    return 0;
}

}  // namespace

void openLayoutProxy(lua_State* L) {
    using engine::kControlEventTouchUpInside;
    glue::declareTypes(L, {"Dictionary", "Control", "TimelinePlayer", "MenuItem"});
    glue::openClass(
        L, kType, "Layer",
        {{"create", create},
         {"releaseMembers", method<&LayoutProxy::releaseMembers>},
         {"getMemberName",
          method<[](LayoutProxy* self, Nullable<engine::Object> object) { return self->getMemberName(object); }>},
         {"getMemberVariables", method<&LayoutProxy::getMemberVariables>},
         {"getNode", method<&LayoutProxy::getNode>},
         {"getNodeWithType", getNodeWithType},
         {"nodeToType", nodeToType},
         {"handleEditEvent", method<[](LayoutProxy* self, engine::Control* control, Function handler) {
              self->handleEvent(control, handler.id(), kControlEventTouchUpInside);
          }>},
         {"handleButtonEvent", handleButtonEvent},
         {"handleControlEvent", handleButtonEvent},
         {"handleKeypad", method<[](LayoutProxy* self, Function handler) { self->handleKeypad(handler.id()); }>},
         {"handleMenuEvent", handleMenuEvent},
         {"handleAnimationComplate", method<[](LayoutProxy* self, engine::TimelinePlayer* player, Function handler) {
              self->handleEvent(player, handler.id());
          }>},
         {"handleSelector", method<[](LayoutProxy* self, Function handler) { self->handleSelector(handler.id()); }>},
         {"removeHandler", method<[](LayoutProxy* self, LuaEventHandler* handler) { self->removeHandler(handler); }>},
         // A handler is found by its function, since each passing of a function gives it a new id.
         {"removeFunction", method<[](LayoutProxy* self, Function handler) {
              self->removeHandler(self->handlerOf(handler.state, handler.index));
          }>},
         {"removeKeypadHandler", method<[](LayoutProxy* self, Function handler) {
              self->removeKeypadHandler(self->handlerOf(handler.state, handler.index));
          }>},
         {"getSelectorHandler", method<&LayoutProxy::getSelectorHandler>},
         {"setSelectorHandler",
          method<[](LayoutProxy* self, Nullable<LuaEventHandler> handler) { self->setSelectorHandler(handler); }>},
         {"deliverChildren", deliverChildren},
         {"readCCBFromFile", method<&LayoutProxy::readCCBFromFile>}});
}
