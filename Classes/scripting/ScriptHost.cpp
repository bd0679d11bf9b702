// The ScriptHost module: its globals, constants, the data tables and the script-called actions and handlers.
#include "scripting/ScriptHost.h"

#include "engine/net/HttpRequest.h"
#include "engine/scene/Application.h"
#include "scripting/CameraEyeAction.h"
#include "scripting/HostGlue.h"
#include "scripting/LayoutProxy.h"
#include "scripting/LuaCallFuncInterval.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/ScriptFiles.h"
#include "utils/CSVDecoder.h"

using glue::classFunction;
using glue::Function;
using glue::method;
using Text = std::optional<const char*>;

namespace {

// The first child whose box holds the point, in whole points, under the type named.
glue::ByName childAt(engine::Node* node, int x, int y, Text type) {
    // The point is converted once into the node's own space, the one its children's boxes are
    // measured in, so that the loop can compare it with each box directly.
    engine::Point local = node->convertToNodeSpace(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    for (engine::Node* child : node->getChildren()) {
        // The first match in the order of `getChildren` ends the search, so of two overlapping
        // children the earlier one in that list is given. Without a type the name passed on is
        // null.
        if (child->boundingBox().containsPoint(local)) return {child, type.value_or(nullptr)};
    }
    return {nullptr, nullptr};
}

// An empty path, or nil, comes back as it was.
std::optional<std::string> contentsOf(Text path) {
    // The test for null has to come first, as the next line reads the first character of the text.
    // Neither case reaches the file lookup: "" gives "", while a name that `readScriptFile`
    // refuses or cannot find gives null, just as a nil path does.
    if (!path) return std::nullopt;
    if (!**path) return std::string();
    return readScriptFile(*path);
}

// The rows as tables of their fields' texts.
std::vector<std::vector<std::string>> rowsOf(CSVDecoder* self) {
    // The fields are copied out of the decoder row by row, in its order, so the result stays valid
    // whatever happens to the decoder later. A decoder without rows gives an empty list.
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : self->getData()) rows.push_back(row.fields());
    return rows;
}

void openGlobals(lua_State* L) {
    // The result is the full path of the copy, or null when `copyIntoWritable` could not read the
    // source or write the destination.
    glue::openGlobals(L, {{"copyAssetFileToData", glue::function<[](const char* source, const char* destination) {
                               return copyIntoWritable(source, destination);
                           }>},
                          {"touchedNodesChild", glue::function<&childAt>},
                          {"fileContentsForPath", glue::function<&contentsOf>}});
    // The numbers are OpenGL's own values in decimal: 9729 is 0x2601 and 33071 is 0x812F.
    glue::constants(L, {{"GL_LINEAR", 9729},
                        {"GL_REPEAT", 10497},
                        {"GL_NEAREST", 9728},
                        {"GL_CLAMP_TO_EDGE", 33071},
                        {"GL_TEXTURE", 5890}});
    using namespace engine;
    glue::constants(L, {{"kTargetPlatform", kTargetPlatform},
                        {"kTargetIOS", kTargetIOS},
                        {"kTargetAndroid", kTargetAndroid},
                        {"kTargetWin32", kTargetWin32},
                        {"kTargetMac", kTargetMac},
                        {"kTargetLinux", kTargetLinux},
                        {"kTargetUnknown", kTargetUnknown}});
}

}  // namespace

// The order matters: the extension module and tolua itself are opened and the types declared
// before a class is registered. A null module name stands for Lua's global table, so what is
// registered between `tolua_beginmodule` and `tolua_endmodule` goes there. New classes belong
// between these two calls, directly or through one of the open functions called there.
int luaopen_ScriptHost(lua_State* L) {
    tolua_Extension_open(L);
    tolua_open(L);
    glue::declareTypes(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    openGlobals(L);
    openLayoutProxy(L);
    glue::openClass<CameraEyeAction, engine::IntervalAction>(
        L, {{"create", glue::classFunction<[](float duration, bool relative, float x, float y, float z) {
                 return CameraEyeAction::create(duration, relative, {x, y, z});
             }>},
            {"setStart", glue::method<[](CameraEyeAction* self, float x, float y, float z) {
                 self->setStart({x, y, z});
             }>}});
    glue::constants(L, {{"kLuaEventKeyBack", kLuaEventKeyBack},
                        {"kLuaEventKeyMenu", kLuaEventKeyMenu},
                        {"kLuaEventAppEnterBackground", kLuaEventAppEnterBackground},
                        {"kLuaEventAppEnterForeground", kLuaEventAppEnterForeground}});
    glue::openClass<LuaCallFuncInterval, engine::IntervalAction>(
        L, {{"create", glue::classFunction<[](float duration, glue::Function handler) {
                 // The action is given the id of the function, not its place on the stack, which
                 // is gone once this call returns.
                 return LuaCallFuncInterval::create(duration, handler.id());
             }>}});
    glue::openClass<LuaEventHandler, engine::Layer>(
        L, {{"create", classFunction<[](lua_State* state, std::optional<Function> handler) {
                 LuaEventHandler* made = LuaEventHandler::create(state);
                 // With a function, the script gets what `handle` returns; without one, the new
                 // handler comes back with no function set.
                 return handler ? made->handle(handler->id()) : made;
             }>},
            {"createAppHandler", classFunction<[](Function handler) {
                 return LuaEventHandler::createAppHandler(handler.state, handler.id());
             }>},
            {"handleHttpRequest",
             method<[](LuaEventHandler* self, engine::HttpRequest* request, std::optional<Function> handler) {
                 // An id of 0 tells `handle` that no function was given for the request.
                 self->handle(request, handler ? handler->id() : 0);
             }>}});
    openScriptViews(L);
    glue::openClass<CSVDecoder, engine::Object>(L, {{"create", classFunction<[](const char* name) {
                                                         auto* decoder = engine::construct<CSVDecoder>();
                                                         decoder->initWithFile(name);
                                                         return decoder;
                                                     }>},
                                                    {"getData", method<&rowsOf>}});
    tolua_endmodule(L);
    // This comes after the module is closed, when the classes above are registered, those from
    // `openLayoutProxy` and `openScriptViews` included.
    glue::guardClasses(L);
    return 1;
}
