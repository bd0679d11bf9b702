// The layout proxy's script functions.
#include "engine/layout/TimelinePlayer.h"
#include "engine/widget/Control.h"
#include "engine/widget/MenuItem.h"
#include "scripting/HostGlue.h"
#include "scripting/LayoutProxy.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/ScriptHost.h"

using glue::Function;
using glue::method;
using glue::Nullable;

namespace {

// Events of 0 stand for touch up inside.
void handleButtonEvent(LayoutProxy* self, engine::Control* control, Function handler, glue::Or<unsigned, 0> events) {
    // A mask other than 0 is passed on unchanged. With 0 the control is registered for
    // `kControlEventTouchUpInside`, the same event that `handleEditEvent` always uses.
    self->handleEvent(control, handler.id(), events ? events : engine::kControlEventTouchUpInside);
}

// Each menu item gets the function under an id of its own.
void giveTapHandler(engine::Object* object, const Function& handler) {
    // The cast gives null for a null object or one that is no menu item, and such an object is
    // passed over without an error. `handler.id()` is called here, once for each item, and not by
    // the callers: three items under one callback name take three ids.
    if (auto* item = dynamic_cast<engine::MenuItem*>(object)) item->registerScriptTapHandler(handler.id());
}

}  // namespace

// Registers the proxy's functions, with `engine::Layer` as the base class. Entries that need no
// conversion name the method itself; the lambdas turn a `Function` into its id, pair an object
// with a type name, or adapt the arguments.
void openLayoutProxy(lua_State* L) {
    using engine::kControlEventTouchUpInside;
    glue::openClass<LayoutProxy, engine::Layer>(
        L,
        {{"create", glue::classFunction<[](lua_State* state) {
              LayoutProxy* proxy = LayoutProxy::create();
              // The proxy gets the Lua state before the script receives it, and a failed `create`
              // is passed on as null.
              if (proxy) proxy->initProxy(state);
              return proxy;
          }>},
         {"releaseMembers", method<&LayoutProxy::releaseMembers>},
         {"getMemberName",
          method<[](LayoutProxy* self, Nullable<engine::Object> object) { return self->getMemberName(object); }>},
         {"getMemberVariables", method<&LayoutProxy::getMemberVariables>},
         {"getNode", method<&LayoutProxy::getNode>},
         {"getNodeWithType", method<[](LayoutProxy* self, const char* name, const char* type) {
              // The node found by name is returned together with the type name, so the script
              // decides under which type it gets the node.
              return glue::ByName{self->getNode(name), type};
          }>},
         {"nodeToType", method<[](LayoutProxy*, Nullable<engine::Object> object, const char* type) {
              // The proxy plays no part here: the object the script already has is handed back
              // under another type name.
              return glue::ByName{object, type};
          }>},
         {"handleEditEvent", method<[](LayoutProxy* self, engine::Control* control, Function handler) {
              self->handleEvent(control, handler.id(), kControlEventTouchUpInside);
          }>},
         {"handleButtonEvent", method<&handleButtonEvent>},
         {"handleControlEvent", method<&handleButtonEvent>},
         {"handleKeypad", method<[](LayoutProxy* self, Function handler) { self->handleKeypad(handler.id()); }>},
         // By the node, or else by the callback name that the layout gives its items.
         {"handleMenuEvent",
          glue::overloads<
              glue::Method<[](LayoutProxy*, engine::Node* node, Function handler) { giveTapHandler(node, handler); }>,
              glue::Method<[](LayoutProxy* self, const char* name, Function handler) {
                  // A name that no item uses may give no array at all, and then nothing is
                  // registered.
                  if (engine::Array* items = self->getSelecorOwner(name)) {
                      for (unsigned at = 0; at < items->count(); ++at) {
                          giveTapHandler(items->objectAtIndex(at), handler);
                      }
                  }
              }>>},
         {"handleAnimationComplate", method<[](LayoutProxy* self, engine::TimelinePlayer* player, Function handler) {
              self->handleEvent(player, handler.id());
          }>},
         {"handleSelector", method<[](LayoutProxy* self, Function handler) { self->handleSelector(handler.id()); }>},
         {"removeHandler", method<[](LayoutProxy* self, LuaEventHandler* handler) { self->removeHandler(handler); }>},
         // A handler is found by its function, since each passing of a function gives it a new id.
         {"removeFunction", method<[](LayoutProxy* self, Function handler) {
              // The function's place on the stack is passed, not `handler.id()`, because a fresh
              // id would match no handler registered earlier.
              self->removeHandler(self->handlerOf(handler.state, handler.index));
          }>},
         {"removeKeypadHandler", method<[](LayoutProxy* self, Function handler) {
              self->removeKeypadHandler(self->handlerOf(handler.state, handler.index));
          }>},
         {"getSelectorHandler", method<&LayoutProxy::getSelectorHandler>},
         {"setSelectorHandler",
          method<[](LayoutProxy* self, Nullable<LuaEventHandler> handler) { self->setSelectorHandler(handler); }>},
         {"deliverChildren", method<[](LayoutProxy*, Nullable<engine::Node> from, Nullable<engine::Node> to) {
              // With the proxy at stack index 1, `from` is at 2 and `to` at 3. The guard for this
              // function in ScriptGuards.cpp tests these same positions, so a change of the
              // argument order has to be made in both places.
              LayoutProxy::deliverChildren(from, to);
              return glue::None{};
          }>},
         {"readCCBFromFile", method<&LayoutProxy::readCCBFromFile>}});
}
