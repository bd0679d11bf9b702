// The script table view's and the interface utilities' script functions.
#include "engine/render/ShaderProgram.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/ParticleSystem.h"
#include "engine/widget/RenderTexture.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"
#include "scripting/HostGlue.h"
#include "scripting/LuaEventHandler.h"
#include "scripting/LuaTableView.h"
#include "scripting/ScriptHost.h"
#include "utils/UIUtil.h"

using engine::Node;
using glue::Args;
using glue::returnSelf;

namespace {

constexpr const char* kTableType = "LuaTableView";

int createWithHandler(lua_State* L) {
    Args args(L, "LuaTableView.createWithHandler");
    auto* handler = args.object<LuaEventHandler>(2, "LuaEventHandler");
    auto* size = args.value<engine::Size>(3, "Size");
    auto* container = args.object<Node>(4, "Node", true);
    args.done(5);
    glue::pushObject(L, LuaTableView::createWithHandler(handler, *size, container), kTableType);
    return 1;
}

int reloadData(lua_State* L) {
    Args args(L, "LuaTableView.reloadData");
    auto* self = args.self<LuaTableView>(kTableType);
    args.done(2);
    self->reloadData();
    return returnSelf(L);
}

template <class T, void (LuaTableView::*set)(T*)>
int setPart(lua_State* L, const char* function, const char* type) {
    Args args(L, function);
    auto* self = args.self<LuaTableView>(kTableType);
    auto* part = args.object<T>(2, type, true);
    args.done(3);
    (self->*set)(part);
    return returnSelf(L);
}

int setScrollNode(lua_State* L) {
    return setPart<Node, &LuaTableView::setScrollNode>(L, "LuaTableView.setScrollNode", "Node");
}

int setScrollBar(lua_State* L) {
    return setPart<engine::NineSlice, &LuaTableView::setScrollBar>(L, "LuaTableView.setScrollBar", "NineSlice");
}

int setScrollTrack(lua_State* L) {
    return setPart<engine::NineSlice, &LuaTableView::setScrollTrack>(L, "LuaTableView.setScrollTrack", "NineSlice");
}

int setScrollOffset(lua_State* L) {
    Args args(L, "LuaTableView.setScrollOffset");
    auto* self = args.self<LuaTableView>(kTableType);
    auto offset = static_cast<float>(args.number(2));
    args.done(3);
    self->setScrollOffset(offset);
    return returnSelf(L);
}

int createStroke(lua_State* L) {
    Args args(L, "UIUtil.createStroke");
    auto* label = args.object<engine::TtfLabel>(2, "TtfLabel");
    auto size = static_cast<float>(args.number(3));
    auto* color = args.value<engine::Color3B>(4, "Color3B");
    args.done(5);
    glue::pushObject(L, UIUtil::createStroke(label, size, *color), "RenderTexture");
    return 1;
}

int shaderForKey(lua_State* L) {
    Args args(L, "UIUtil.shaderForKey");
    const char* key = args.string(2);
    const char* vertex = args.string(3, true);
    const char* fragment = args.string(4, true);
    args.done(5);
    // Without both sources, the program as it is.
    engine::ShaderProgram* program = vertex && fragment ? UIUtil::shaderForKey(key, vertex, fragment)
                                                        : engine::ShaderCache::shared()->programForKey(key);
    glue::pushObject(L, program, "ShaderProgram");
    return 1;
}

int setShaderWithChildren(lua_State* L) {
    Args args(L, "UIUtil.setShaderWithChildren");
    auto* node = args.object<Node>(2, "Node");
    auto* program = args.object<engine::ShaderProgram>(3, "ShaderProgram", true);
    args.done(4);
    UIUtil::setShaderWithChildren(node, program);
    return 0;
}

int fixLabel(lua_State* L) {
    Args args(L, "UIUtil.fixLabel");
    auto* node = args.object<Node>(2, "Node");
    auto scale = static_cast<float>(args.number(3));
    bool recursive = args.boolean(4);
    const char* font = args.string(5, true);
    args.done(6);
    UIUtil::fixLabel(node, scale, recursive, font);
    return 0;
}

int fixParticle(lua_State* L) {
    Args args(L, "UIUtil.fixParticle");
    auto* node = args.object<Node>(2, "Node");
    auto duration = static_cast<float>(args.number(3));
    auto life = static_cast<float>(args.number(4));
    bool recursive = args.boolean(5);
    args.done(6);
    UIUtil::fixParticle(node, duration, life, recursive);
    return 0;
}

int fixParticleWithHandler(lua_State* L) {
    Args args(L, "UIUtil.fixParticleWithHandler");
    auto* node = args.object<Node>(2, "Node");
    auto* handler = args.object<LuaEventHandler>(3, "LuaEventHandler");
    bool recursive = args.boolean(4);
    args.done(5);
    UIUtil::fixParticleWithHandler(node, handler, recursive);
    return 0;
}

int copyNode(lua_State* L) {
    Args args(L, "UIUtil.copyNode");
    auto* node = args.object<Node>(2, "Node");
    bool recursive = args.boolean(3);
    args.done(4);
    glue::pushObject(L, UIUtil::copyNode(node, recursive), "Node");
    return 1;
}

// The form for the kind named, when both nodes are of it; otherwise the plain one.
template <class T>
bool duplicateAs(Node* target, Node* source) {
    auto *to = dynamic_cast<T*>(target), *from = dynamic_cast<T*>(source);
    if (to && from) UIUtil::duplicate(to, from);
    return to && from;
}

int duplicate(lua_State* L) {
    Args args(L, "UIUtil.duplicate");
    auto* target = args.object<Node>(2, "Node");
    auto* source = args.object<Node>(3, "Node");
    const char* typeName = args.string(4);
    args.done(5);
    std::string_view type = typeName;
    bool done = (type == "NineSlice" && duplicateAs<engine::NineSlice>(target, source)) ||
                (type == "Sprite" && duplicateAs<engine::Sprite>(target, source)) ||
                (type == "BitmapLabel" && duplicateAs<engine::BitmapLabel>(target, source)) ||
                (type == "TtfLabel" && duplicateAs<engine::TtfLabel>(target, source)) ||
                (type == "ParticleSystem" && duplicateAs<engine::ParticleSystem>(target, source));
    if (!done) UIUtil::duplicate(target, source);
    return 0;
}

int changeParent(lua_State* L) {
    Args args(L, "UIUtil.changeParent");
    auto* node = args.object<Node>(2, "Node");
    auto* parent = args.object<Node>(3, "Node");
    auto zOrder = static_cast<int>(args.number(4, node ? node->getZOrder() : 0));
    auto tag = static_cast<int>(args.number(5, node ? node->getTag() : Node::kNoTag));
    args.done(6);
    UIUtil::changeParent(node, parent, zOrder, tag);
    lua_settop(L, 2);
    return 1;
}

int positionRelative(lua_State* L) {
    Args args(L, "UIUtil.positionRelative");
    auto* node = args.object<Node>(2, "Node");
    auto* reference = args.object<Node>(3, "Node");
    args.done(4);
    glue::pushCopy(L, UIUtil::positionRelative(node, reference), "Point");
    return 1;
}

}  // namespace

void openScriptViews(lua_State* L) {
    glue::declareTypes(L, {"NineSlice", "TtfLabel", "RenderTexture", "ShaderProgram", "Size", "Point", "Color3B"});
    glue::openClass(L, kTableType, "DTableView",
                    {{"createWithHandler", createWithHandler},
                     {"reloadData", reloadData},
                     {"setScrollNode", setScrollNode},
                     {"setScrollBar", setScrollBar},
                     {"setScrollTrack", setScrollTrack},
                     {"setScrollOffset", setScrollOffset}});
    glue::openClass(L, "UIUtil", "",
                    {{"createStroke", createStroke},
                     {"shaderForKey", shaderForKey},
                     {"setShaderWithChildren", setShaderWithChildren},
                     {"fixLabel", fixLabel},
                     {"fixParticle", fixParticle},
                     {"fixParticleWithHandler", fixParticleWithHandler},
                     {"copyNode", copyNode},
                     {"duplicate", duplicate},
                     {"changeParent", changeParent},
                     {"positionRelative", positionRelative}});
}
