#include "scripting/ScriptGuards.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/SceneManager.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "armature/DisplayManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptHolders.h"
#include "engine/script/ScriptObjects.h"
#include "engine/widget/ClippingNode.h"

namespace {

enum class Test {
    kUnder,     // the node at `index` goes under the node of the value at `holder`
    kUnderNew,  // the node at `index` goes under the node that the function makes
    kDisplay,   // the node at `index` is shown by a bone, under its armature, which the value does not know
    kSceneTag,  // the number at `index` names a scene
    kHeld,      // the object at `index` is held by the value at `holder`
};

struct Guard {
    const char* type;
    const char* function;
    const char* name;  // as the function names itself in its errors
    Test test;
    int index;
    int holder = 1;
};

// Every bound function that puts one node under another or keeps it as a user object, and what it puts where. The
// names are those of the last module that registers the function.
constexpr Guard kGuards[] = {
    {"Node", "addChild", "addChild", Test::kUnder, 2},
    {"Node", "setUserObject", "setUserObject", Test::kUnder, 2},
    {"ClippingNode", "create", "create", Test::kUnderNew, 2},
    {"ClippingNode", "setStencil", "setStencil", Test::kUnder, 2},
    {"MenuItemSprite", "setNormalImage", "setNormalImage", Test::kUnder, 2},
    {"MenuItemSprite", "setSelectedImage", "setSelectedImage", Test::kUnder, 2},
    {"MenuItemSprite", "setDisabledImage", "setDisabledImage", Test::kUnder, 2},
    {"ControlButton", "setBackgroundSprite", "setBackgroundSprite", Test::kUnder, 2},
    {"ControlButton", "setBackgroundSpriteForState", "setBackgroundSpriteForState", Test::kUnder, 2},
    {"ControlButton", "setTitleLabel", "setTitleLabel", Test::kUnder, 2},
    {"ScrollView", "addChild", "addChild", Test::kUnder, 2},
    {"ScrollView", "setContainer", "setContainer", Test::kUnder, 2},
    {"LayoutFile", "setFileNode", "LayoutFile.setFileNode", Test::kUnder, 2},
    {"DSlideView", "addSlideWithTab", "addSlideWithTab", Test::kUnder, 2},
    {"DSlideView", "addSlideWithTab", "addSlideWithTab", Test::kUnder, 3},
    {"LuaContainer", "showInfoView", "showInfoView", Test::kUnder, 2},
    {"LuaContainer", "cacheMember", "cacheMember", Test::kUnder, 2},
    {"UIAnimate", "replaceNodeInBone", "replaceNodeInBone", Test::kUnder, 2},
    {"Armature", "addChildArmature", "addChildArmature", Test::kUnder, 2},
    {"Bone", "replaceDisplayAt", "replaceDisplayAt", Test::kUnder, 2},
    {"DisplayManager", "replaceDisplayAt", "replaceDisplayAt", Test::kUnder, 2},
    {"DisplayManager", "setDisplayRenderNode", "setDisplayRenderNode", Test::kUnder, 2},
    {"DecorativeDisplay", "setDisplay", "setDisplay", Test::kDisplay, 2},
    {"LuaTableView", "setScrollNode", "LuaTableView.setScrollNode", Test::kUnder, 2},
    {"LuaTableView", "setScrollBar", "LuaTableView.setScrollBar", Test::kUnder, 2},
    {"LuaTableView", "setScrollTrack", "LuaTableView.setScrollTrack", Test::kUnder, 2},
    // The first node's children go under the second; a node goes under another.
    {"LayoutProxy", "deliverChildren", "LayoutProxy.deliverChildren", Test::kUnder, 2, 3},
    {"UIUtil", "changeParent", "UIUtil.changeParent", Test::kUnder, 2, 3},
    {"GameManager", "goScene", "goScene", Test::kSceneTag, 2},
    // What holds its holder would hold itself, and never be freed.
    {"Array", "addObject", "addObject", Test::kHeld, 2},
    {"Array", "insertObject", "insertObject", Test::kHeld, 2},
    {"Dictionary", "setObject", "setObject", Test::kHeld, 2},
    {"Node", "setUserObject", "setUserObject", Test::kHeld, 2},
};

// A tree deeper than this would overflow the stack as it is drawn, entered or freed, and is far deeper than a screen.
constexpr int kDeepestTree = 512;
// How many nodes the height of a placed tree is sought among: one that shares its stencils over and over could
// otherwise take for ever.
constexpr int kMostNodesWalked = 100000;

// The clipping nodes that scripts gave a stencil, by the stencil: a stencil is no child, and knows no parent.
std::unordered_map<const engine::Node*, std::vector<engine::WeakRef<engine::ClippingNode>>>& stencilHolders() {
    static auto& holders =
        *new std::unordered_map<const engine::Node*, std::vector<engine::WeakRef<engine::ClippingNode>>>;
    return holders;
}

void noteStencil(engine::ClippingNode* clip) {
    if (!clip || !clip->getStencil()) return;
    auto& holders = stencilHolders()[clip->getStencil()];
    std::erase_if(holders, [](const auto& holder) { return !holder.get(); });
    holders.emplace_back(clip);
}

// What draws a node: its parent, and the clipping nodes whose stencil it is.
std::vector<const engine::Node*> drawersOf(const engine::Node* node) {
    std::vector<const engine::Node*> drawers;
    if (node->getParent()) drawers.push_back(node->getParent());
    auto found = stencilHolders().find(node);
    if (found == stencilHolders().end()) return drawers;
    for (const auto& holder : found->second) {
        if (holder.get() && holder->getStencil() == node) drawers.push_back(holder.get());
    }
    return drawers;
}

// The levels from the deepest root that draws the node down to it, the node included, or more than `kDeepestTree`
// when it cannot be told.
int depthOf(const engine::Node* node) {
    std::unordered_map<const engine::Node*, int> depths;
    std::vector<const engine::Node*> pending{node};
    while (!pending.empty()) {
        const engine::Node* next = pending.back();
        if (pending.size() > kDeepestTree || depths.size() > kMostNodesWalked) return kDeepestTree + 1;
        int depth = 1;
        bool known = true;
        for (const engine::Node* drawer : drawersOf(next)) {
            auto found = depths.find(drawer);
            if (found == depths.end()) {
                known = false;
                pending.push_back(drawer);
            } else {
                depth = std::max(depth, found->second + 1);
            }
        }
        if (!known) continue;
        depths[next] = depth;
        pending.pop_back();
    }
    return depths[node];
}

// The levels of what a node draws, itself included, or more than `kDeepestTree` when it cannot be told.
int heightOf(const engine::Node* root) {
    std::vector<std::pair<const engine::Node*, int>> pending{{root, 1}};
    int height = 0;
    for (int walked = 0; !pending.empty(); ++walked) {
        auto [node, level] = pending.back();
        pending.pop_back();
        height = std::max(height, level);
        if (height > kDeepestTree || walked > kMostNodesWalked) return kDeepestTree + 1;
        for (engine::Node* child : node->getChildren()) pending.emplace_back(child, level + 1);
        if (const engine::Node* beside = node->drawnBesideChildren()) pending.emplace_back(beside, level + 1);
    }
    return height;
}

// Whether the node is an armature or draws one: shown by a bone, it might draw its own.
bool drawsAnArmature(const engine::Node* root) {
    std::vector<const engine::Node*> pending{root};
    for (int walked = 0; !pending.empty(); ++walked) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        if (dynamic_cast<const sp::Armature*>(node) || walked > kMostNodesWalked) return true;
        for (engine::Node* child : node->getChildren()) pending.push_back(child);
        if (const engine::Node* beside = node->drawnBesideChildren()) pending.push_back(beside);
    }
    return false;
}

// The node that draws what a value holds: a node itself, or the armature of a bone, of its displays and of their
// entries.
engine::Node* drawerOf(lua_State* state, int index) {
    engine::Object* object = engine::toScriptObject(state, index);
    if (auto* display = dynamic_cast<sp::DecorativeDisplay*>(object)) object = display->getManager();
    if (auto* manager = dynamic_cast<sp::DisplayManager*>(object)) object = manager->getBone();
    if (auto* bone = dynamic_cast<sp::Bone*>(object)) return bone->getArmature();
    return dynamic_cast<engine::Node*>(object);
}

// The type that the argument was expected to be, or null when it passes.
const char* refusal(lua_State* state, const Guard& guard) {
    switch (guard.test) {
    case Test::kUnder: {
        auto* placed = dynamic_cast<engine::Node*>(engine::toScriptObject(state, guard.index));
        engine::Node* holder = drawerOf(state, guard.holder);
        if (!placed || !holder) return nullptr;
        if (placed->draws(holder)) return "Node other than the object and its ancestors";
        if (engine::holdsObject(placed, holder)) return "Node that does not hold the receiver";
        return depthOf(holder) + heightOf(placed) > kDeepestTree ? "Node that keeps the tree within 512 levels"
                                                                 : nullptr;
    }
    case Test::kUnderNew: {
        auto* placed = dynamic_cast<engine::Node*>(engine::toScriptObject(state, guard.index));
        return placed && 1 + heightOf(placed) > kDeepestTree ? "Node that keeps the tree within 512 levels" : nullptr;
    }
    case Test::kDisplay: {
        auto* placed = dynamic_cast<engine::Node*>(engine::toScriptObject(state, guard.index));
        if (!placed) return nullptr;
        if (drawsAnArmature(placed)) return "Node that draws no armature";
        // Shown by a bone of an armature, it is drawn below the armature and the container a bone may show it in.
        engine::Node* armature = drawerOf(state, guard.holder);
        const int above = armature ? depthOf(armature) + 1 : 0;
        return above + 1 + heightOf(placed) > kDeepestTree ? "Node that keeps the tree within 512 levels" : nullptr;
    }
    case Test::kHeld: {
        engine::Object* placed = engine::toScriptObject(state, guard.index);
        engine::Object* holder = engine::toScriptObject(state, guard.holder);
        return placed && holder && engine::holdsObject(placed, holder) ? "Object that does not hold the receiver"
                                                                       : nullptr;
    }
    case Test::kSceneTag: {
        const double tag = lua_tonumber(state, guard.index);
        const bool known = lua_isnumber(state, guard.index) && tag == std::trunc(tag) &&
                           tag >= static_cast<int>(SceneManager::kSceneSplash) &&
                           tag <= static_cast<int>(SceneManager::kSceneGame);
        return known ? nullptr : "scene tag 0, 1 or 2";
    }
    }
    return nullptr;
}

int guarded(lua_State* state) {
    const auto& guard = *static_cast<const Guard*>(lua_touserdata(state, lua_upvalueindex(2)));
    if (const char* expected = refusal(state, guard)) {
        tolua_Error error{};
        error.index = guard.index;
        error.type = expected;
        const std::string message = std::string("#ferror in function '") + guard.name + "'.";
        tolua_error(state, message.c_str(), &error);
    }
    // The clipping node that is given a stencil, or the one that the call makes with one.
    const bool stencil = std::string_view(guard.type) == "ClippingNode";
    engine::ClippingNode* clip = nullptr;
    if (stencil && guard.test == Test::kUnder) {
        clip = dynamic_cast<engine::ClippingNode*>(engine::toScriptObject(state, guard.holder));
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    if (stencil && guard.test == Test::kUnderNew && lua_gettop(state) >= 1) {
        clip = dynamic_cast<engine::ClippingNode*>(engine::toScriptObject(state, 1));
    }
    noteStencil(clip);
    return lua_gettop(state);
}

}  // namespace

void guardScriptBindings(lua_State* state) {
    const int top = lua_gettop(state);
    for (const Guard& guard : kGuards) {
        luaL_getmetatable(state, guard.type);
        if (lua_istable(state, -1)) {
            lua_pushstring(state, guard.function);
            lua_rawget(state, -2);
        }
        if (!lua_isfunction(state, -1)) {
            engine::logError("a guard of the script bindings names {}.{}, which no module binds", guard.type,
                             guard.function);
            lua_settop(state, top);
            continue;
        }
        lua_pushlightuserdata(state, const_cast<Guard*>(&guard));
        lua_pushcclosure(state, guarded, 2);
        lua_pushstring(state, guard.function);
        lua_insert(state, -2);
        lua_rawset(state, -3);
        lua_settop(state, top);
    }
}
