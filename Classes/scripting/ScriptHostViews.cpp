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
using glue::Nullable;
using Text = std::optional<const char*>;

namespace {

// Without both sources, the program as it is.
engine::ShaderProgram* shaderForKey(const char* key, Text vertex, Text fragment) {
    // Both sources are needed to take this path. With only a vertex source, for example, that
    // source is ignored and the cache is asked for the key alone.
    if (vertex && fragment) return UIUtil::shaderForKey(key, *vertex, *fragment);
    return engine::ShaderCache::shared()->programForKey(key);
}

// The form for the kind named, when both nodes are of it; otherwise the plain one.
template <class T>
bool duplicateAs(Node* target, Node* source) {
    // The cast picks the overload of `UIUtil::duplicate` for `T` at compile time. It gives null
    // for a null node or one of another kind, and then nothing is copied and the caller learns it
    // from the result.
    auto *to = dynamic_cast<T*>(target), *from = dynamic_cast<T*>(source);
    if (to && from) UIUtil::duplicate(to, from);
    return to && from;
}

// Copies one node's properties to another in the form for the kind named. At most one name
// matches, and its form runs only if both nodes are of that kind. Given "Sprite" with a sprite as
// target and a TtfLabel as source, each alternative is false and the plain form is used, as it is
// for an unknown name.
void duplicate(Node* target, Node* source, const char* typeName) {
    std::string_view type = typeName;
    bool done = (type == "NineSlice" && duplicateAs<engine::NineSlice>(target, source)) ||
                (type == "Sprite" && duplicateAs<engine::Sprite>(target, source)) ||
                (type == "BitmapLabel" && duplicateAs<engine::BitmapLabel>(target, source)) ||
                (type == "TtfLabel" && duplicateAs<engine::TtfLabel>(target, source)) ||
                (type == "ParticleSystem" && duplicateAs<engine::ParticleSystem>(target, source));
    // A new kind needs its own line above; until then its name ends up here.
    if (!done) UIUtil::duplicate(target, source);
}

// The order and the tag stay the node's own unless given.
Node* changeParent(Node* node, Node* parent, std::optional<int> zOrder, std::optional<int> tag) {
    // The node is read for its order and tag even when both are given, since the arguments of
    // `value_or` are evaluated in any case, so it must not be null. They are read before the move:
    // with an order of 5 and no tag, the node goes in at 5 with the tag it had.
    UIUtil::changeParent(node, parent, zOrder.value_or(node->getZOrder()), tag.value_or(node->getTag()));
    return node;
}

}  // namespace

// Registers the table view, with `DTableView` as its base, and the interface utilities, whose
// entries are called on the class and need no object. For `changeParent` the guard in
// ScriptGuards.cpp expects the node at stack index 2 and the new parent at 3, after the class
// itself.
void openScriptViews(lua_State* L) {
    using glue::method;
    glue::openClass<LuaTableView, DTableView>(
        L,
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
    glue::openClass<UIUtil>(
        L, {{"createStroke", glue::classFunction<&UIUtil::createStroke>},
            {"shaderForKey", glue::classFunction<&shaderForKey>},
            {"setShaderWithChildren", glue::classFunction<[](Node* node, Nullable<engine::ShaderProgram> program) {
                 UIUtil::setShaderWithChildren(node, program);
             }>},
            {"fixLabel", glue::classFunction<[](Node* node, float scale, bool recursive, Text font) {
                 // A font that is left out reaches `fixLabel` as a null pointer, not as an empty
                 // text.
                 UIUtil::fixLabel(node, scale, recursive, font.value_or(nullptr));
             }>},
            {"fixParticle", glue::classFunction<&UIUtil::fixParticle>},
            {"fixParticleWithHandler", glue::classFunction<&UIUtil::fixParticleWithHandler>},
            {"copyNode", glue::classFunction<&UIUtil::copyNode>},
            {"duplicate", glue::classFunction<&duplicate>},
            {"changeParent", glue::classFunction<&changeParent>},
            {"positionRelative", glue::classFunction<&UIUtil::positionRelative>}});
}
