// The ScriptHost module: its globals, constants, the data tables and the script-called actions and handlers.
#include "scripting/ScriptHost.h"

#include "engine/net/HttpRequest.h"
#include "engine/scene/Application.h"
#include "engine/script/Glue.h"
#include "scripting/CameraEyeAction.h"
#include "scripting/HostGlue.h"
#include "scripting/LayoutProxy.h"
#include "scripting/LuaCallFuncInterval.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/ScriptFiles.h"
#include "utils/CSVDecoder.h"

using glue::Args;
using glue::openClass;
using glue::returnSelf;

namespace {

int copyAssetFileToData(lua_State* L) {
    Args args(L, "copyAssetFileToData");
    const char* source = args.string(1);
    const char* destination = args.string(2);
    args.done(3);
    std::optional<std::string> copied = copyIntoWritable(source, destination);
    if (!copied) return lua_pushnil(L), 1;
    lua_pushstring(L, copied->c_str());
    return 1;
}

int touchedNodesChild(lua_State* L) {
    Args args(L, "touchedNodesChild");
    auto* node = args.object<engine::Node>(1, "Node");
    const auto x = static_cast<int>(args.number(2)), y = static_cast<int>(args.number(3));
    const char* type = args.string(4, true);
    args.done(5);
    engine::Point local = node->convertToNodeSpace(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    for (engine::Node* child : node->getChildren()) {
        if (child->boundingBox().containsPoint(local)) return LayoutProxy::nodeToTypeForLua(L, child, type), 1;
    }
    lua_pushnil(L);
    return 1;
}

int fileContentsForPath(lua_State* L) {
    Args args(L, "fileContentsForPath");
    const char* path = args.string(1, true);
    args.done(2);
    if (!path || !*path) return returnSelf(L);
    std::optional<std::string> bytes = readScriptFile(path);
    if (!bytes) return lua_pushnil(L), 1;
    lua_pushlstring(L, bytes->data(), bytes->size());
    return 1;
}

int csvCreate(lua_State* L) {
    Args args(L, "CSVDecoder.create");
    const char* name = args.string(2);
    args.done(3);
    auto* decoder = engine::construct<CSVDecoder>();
    decoder->initWithFile(name);
    glue::pushObject(L, decoder, "CSVDecoder");
    return 1;
}

int csvGetData(lua_State* L) {
    Args args(L, "CSVDecoder.getData");
    auto* self = args.self<CSVDecoder>("CSVDecoder");
    args.done(2);
    const Table& rows = self->getData();
    lua_createtable(L, static_cast<int>(rows.size()), 0);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string>& fields = rows[row].fields();
        lua_createtable(L, static_cast<int>(fields.size()), 0);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            lua_pushlstring(L, fields[field].data(), fields[field].size());
            lua_rawseti(L, -2, static_cast<int>(field + 1));
        }
        lua_rawseti(L, -2, static_cast<int>(row + 1));
    }
    return 1;
}

int handlerCreate(lua_State* L) {
    Args args(L, "LuaEventHandler.create");
    args.function(2, true);
    args.done(3);
    LuaEventHandler* handler = LuaEventHandler::create(L);
    if (lua_isfunction(L, 2)) handler->handle(args.functionId(2));
    glue::pushObject(L, handler, "LuaEventHandler");
    return 1;
}

int handlerHandleHttpRequest(lua_State* L) {
    Args args(L, "LuaEventHandler.handleHttpRequest");
    auto* self = args.self<LuaEventHandler>("LuaEventHandler");
    auto* request = args.object<engine::HttpRequest>(2, "HttpRequest");
    args.function(3, true);
    args.done(4);
    self->handle(request, args.functionId(3));
    return returnSelf(L);
}

void openGlobals(lua_State* L) {
    tolua_function(L, "copyAssetFileToData", copyAssetFileToData);
    tolua_function(L, "touchedNodesChild", touchedNodesChild);
    tolua_function(L, "fileContentsForPath", fileContentsForPath);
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

int luaopen_ScriptHost(lua_State* L) {
    tolua_Extension_open(L);
    tolua_open(L);
    glue::declareTypes(L, {"LayoutProxy", "CameraEyeAction", "CursorTextField", "LuaCallFuncInterval",
                           "LuaEventHandler", "LuaTableView", "UIUtil", "CSVDecoder", "Object", "Node", "Layer",
                           "IntervalAction", "DTableView", "HttpRequest"});
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    openGlobals(L);
    openLayoutProxy(L);
    openClass(L, "CameraEyeAction", "IntervalAction",
              {{"create", glue::classFunction<[](float duration, bool relative, float x, float y, float z) {
                    return CameraEyeAction::create(duration, relative, {x, y, z});
                }>},
               {"setStart", glue::method<[](CameraEyeAction* self, float x, float y, float z) {
                    self->setStart({x, y, z});
                }>}});
    glue::constants(L, {{"kLuaEventKeyBack", kLuaEventKeyBack},
                        {"kLuaEventKeyMenu", kLuaEventKeyMenu},
                        {"kLuaEventAppEnterBackground", kLuaEventAppEnterBackground},
                        {"kLuaEventAppEnterForeground", kLuaEventAppEnterForeground}});
    openClass(L, "LuaCallFuncInterval", "IntervalAction",
              {{"create", glue::classFunction<[](float duration, glue::Function handler) {
                    return LuaCallFuncInterval::create(duration, handler.id());
                }>}});
    openClass(L, "LuaEventHandler", "Layer",
              {{"create", handlerCreate},
               {"createAppHandler", glue::classFunction<[](glue::Function handler) {
                    return LuaEventHandler::createAppHandler(handler.state, handler.id());
                }>},
               {"handleHttpRequest", handlerHandleHttpRequest}});
    openScriptViews(L);
    openClass(L, "CSVDecoder", "Object", {{"create", csvCreate}, {"getData", csvGetData}});
    tolua_endmodule(L);
    tarv_guardclasses(L);
    return 1;
}
