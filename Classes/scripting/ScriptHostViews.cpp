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
using glue::Nullable;

namespace {

constexpr const char* kTableType = "LuaTableView";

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

}  // namespace

void openScriptViews(lua_State* L) {
    using glue::method;
    glue::declareTypes(L, {"NineSlice", "TtfLabel", "RenderTexture", "ShaderProgram", "Size", "Point", "Color3B"});
    glue::openClass(
        L, kTableType, "DTableView",
        {{"createWithHandler",
          glue::classFunction<[](LuaEventHandler* handler, const engine::Size& size, Nullable<Node> container) {
              return LuaTableView::createWithHandler(handler, size, container);
          }>},
         {"reloadData", method<&LuaTableView::reloadData>},
         {"setScrollNode", method<[](LuaTableView* self, Nullable<Node> node) { self->setScrollNode(node); }>},
         {"setScrollBar", method<[](LuaTableView* self, Nullable<engine::NineSlice> bar) { self->setScrollBar(bar); }>},
         {"setScrollTrack",
          method<[](LuaTableView* self, Nullable<engine::NineSlice> track) { self->setScrollTrack(track); }>},
         {"setScrollOffset", method<&LuaTableView::setScrollOffset>}});
    glue::openClass(
        L, "UIUtil", "",
        {{"createStroke", glue::classFunction<&UIUtil::createStroke>},
         {"shaderForKey", shaderForKey},
         {"setShaderWithChildren", glue::classFunction<[](Node* node, Nullable<engine::ShaderProgram> program) {
              UIUtil::setShaderWithChildren(node, program);
          }>},
         {"fixLabel", fixLabel},
         {"fixParticle", glue::classFunction<&UIUtil::fixParticle>},
         {"fixParticleWithHandler", glue::classFunction<&UIUtil::fixParticleWithHandler>},
         {"copyNode", glue::classFunction<&UIUtil::copyNode>},
         {"duplicate", duplicate},
         {"changeParent", changeParent},
         {"positionRelative", glue::classFunction<&UIUtil::positionRelative>}});
}
