// The extension module: the engine's classes that its own bindings lack. This file has the layouts' timelines.
#include "engine/layout/LayoutFile.h"
#include "engine/layout/TimelinePlayer.h"
#include "scripting/HostGlue.h"
#include "scripting/ScriptHost.h"

using engine::Node;
using engine::Timeline;
using engine::TimelinePlayer;
using glue::Args;
using glue::returnSelf;

namespace {

constexpr const char *kPlayer = "TimelinePlayer", *kTimeline = "Timeline", *kFile = "LayoutFile";

int pickFromNode(lua_State* L) {
    Args args(L, "TimelinePlayer.pickFromNode");
    auto* node = args.object<Node>(2, "Node");
    args.done(3);
    glue::pushObject(L, TimelinePlayer::pickFromNode(node), kPlayer);
    return 1;
}

// The getters that take nothing but the player.
template <class Push>
int readPlayer(lua_State* L, const char* function, Push push) {
    Args args(L, function);
    auto* self = args.self<TimelinePlayer>(kPlayer);
    args.done(2);
    push(self);
    return 1;
}

int getSequences(lua_State* L) {
    return readPlayer(L, "TimelinePlayer.getSequences",
                      [L](TimelinePlayer* self) { glue::pushObject(L, self->getSequences(), "Array"); });
}

int getAutoPlaySequenceId(lua_State* L) {
    return readPlayer(L, "TimelinePlayer.getAutoPlaySequenceId",
                      [L](TimelinePlayer* self) { lua_pushnumber(L, self->getAutoPlaySequenceId()); });
}

int getRootNode(lua_State* L) {
    return readPlayer(L, "TimelinePlayer.getRootNode",
                      [L](TimelinePlayer* self) { glue::pushObject(L, self->getRootNode(), "Node"); });
}

int getRootContainerSize(lua_State* L) {
    return readPlayer(L, "TimelinePlayer.getRootContainerSize",
                      [L](TimelinePlayer* self) { glue::pushCopy(L, self->getRootContainerSize(), "Size"); });
}

int getRunningSequenceName(lua_State* L) {
    return readPlayer(L, "TimelinePlayer.getRunningSequenceName",
                      [L](TimelinePlayer* self) { lua_pushstring(L, self->getRunningSequenceName().c_str()); });
}

int setAutoPlaySequenceId(lua_State* L) {
    Args args(L, "TimelinePlayer.setAutoPlaySequenceId");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    auto id = static_cast<int>(args.number(2, TimelinePlayer::kNone));
    args.done(3);
    self->setAutoPlaySequenceId(id);
    return returnSelf(L);
}

int setRootNode(lua_State* L) {
    Args args(L, "TimelinePlayer.setRootNode");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    auto* node = args.object<Node>(2, "Node", true);
    args.done(3);
    self->setRootNode(node);
    return returnSelf(L);
}

int setRootContainerSize(lua_State* L) {
    Args args(L, "TimelinePlayer.setRootContainerSize");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    auto* size = args.value<engine::Size>(2, "Size");
    args.done(3);
    self->setRootContainerSize(*size);
    return returnSelf(L);
}

int addNode(lua_State* L) {
    Args args(L, "TimelinePlayer.addNode");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    auto* node = args.object<Node>(2, "Node");
    auto* tracks = args.object<engine::Dictionary>(3, "Dictionary");
    args.done(4);
    self->addNode(node, tracks);
    return returnSelf(L);
}

int setBaseValue(lua_State* L) {
    Args args(L, "TimelinePlayer.setBaseValue");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    auto* value = args.object<engine::Object>(2, engine::ScriptEngine::kObjectType);
    auto* node = args.object<Node>(3, "Node");
    const char* property = args.string(4);
    args.done(5);
    self->setBaseValue(value, node, property);
    return returnSelf(L);
}

int runAnimationsForSequenceIdTweenDuration(lua_State* L) {
    Args args(L, "TimelinePlayer.runAnimationsForSequenceIdTweenDuration");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    auto id = static_cast<int>(args.number(2, TimelinePlayer::kNone));
    auto tween = static_cast<float>(args.number(3, 0));
    args.done(4);
    self->runAnimationsForSequenceId(id, tween);
    return returnSelf(L);
}

int getContainerSize(lua_State* L) {
    Args args(L, "TimelinePlayer.getContainerSize");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    auto* node = args.object<Node>(2, "Node", true);
    args.done(3);
    glue::pushCopy(L, self->getContainerSize(node), "Size");
    return 1;
}

int runAnimations(lua_State* L) {
    Args args(L, "TimelinePlayer.runAnimations");
    auto* self = args.self<TimelinePlayer>(kPlayer);
    const char* name = args.string(2);
    auto tween = static_cast<float>(args.number(3, 0));
    args.done(4);
    lua_pushnumber(L, self->runAnimations(name, tween));
    return 1;
}

int getFileNode(lua_State* L) {
    Args args(L, "LayoutFile.getFileNode");
    auto* self = args.self<engine::LayoutFile>(kFile);
    args.done(2);
    glue::pushObject(L, self->getFileNode(), "Node");
    return 1;
}

int setFileNode(lua_State* L) {
    Args args(L, "LayoutFile.setFileNode");
    auto* self = args.self<engine::LayoutFile>(kFile);
    auto* node = args.object<Node>(2, "Node", true);
    args.done(3);
    self->setFileNode(node);
    return returnSelf(L);
}

template <class Push>
int readTimeline(lua_State* L, const char* function, Push push) {
    Args args(L, function);
    auto* self = args.self<Timeline>(kTimeline);
    args.done(2);
    push(self);
    return 1;
}

int getDuration(lua_State* L) {
    return readTimeline(L, "Timeline.getDuration", [L](Timeline* self) { lua_pushnumber(L, self->getDuration()); });
}

int getName(lua_State* L) {
    return readTimeline(L, "Timeline.getName", [L](Timeline* self) { lua_pushstring(L, self->getName().c_str()); });
}

int getSequenceId(lua_State* L) {
    return readTimeline(L, "Timeline.getSequenceId", [L](Timeline* self) { lua_pushnumber(L, self->getSequenceId()); });
}

int getChainedSequenceId(lua_State* L) {
    return readTimeline(L, "Timeline.getChainedSequenceId",
                        [L](Timeline* self) { lua_pushnumber(L, self->getChainedSequenceId()); });
}

template <class Value, void (Timeline::*set)(Value)>
int setNumber(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<Timeline>(kTimeline);
    auto value = static_cast<Value>(args.number(2));
    args.done(3);
    (self->*set)(value);
    return returnSelf(L);
}

int setDuration(lua_State* L) { return setNumber<float, &Timeline::setDuration>(L, "Timeline.setDuration"); }

int setSequenceId(lua_State* L) { return setNumber<int, &Timeline::setSequenceId>(L, "Timeline.setSequenceId"); }

int setChainedSequenceId(lua_State* L) {
    return setNumber<int, &Timeline::setChainedSequenceId>(L, "Timeline.setChainedSequenceId");
}

int setName(lua_State* L) {
    Args args(L, "Timeline.setName");
    auto* self = args.self<Timeline>(kTimeline);
    const char* name = args.string(2);
    args.done(3);
    self->setName(name);
    return returnSelf(L);
}

// The engine's classes that the host's functions take or give, in the order of their bases, for as long as the
// engine's own bindings lack them.
constexpr std::pair<const char*, const char*> kEngineClasses[] = {
    {"Node", "Object"},
    {"Layer", "Node"},
    {"Touch", "Object"},
    {"Action", "Object"},
    {"IntervalAction", "Action"},
    {"Sprite", "Node"},
    {"LayerColor", "Layer"},
    {"LayerGradient", "LayerColor"},
    {"Menu", "Layer"},
    {"MenuItem", "Node"},
    {"MenuItemSprite", "MenuItem"},
    {"MenuItemImage", "MenuItemSprite"},
    {"Label", "Node"},
    {"TtfLabel", "Label"},
    {"RichLabel", "TtfLabel"},
    {"PictureLabel", "Label"},
    {"BitmapLabel", "PictureLabel"},
    {"AtlasLabel", "PictureLabel"},
    {"ParticleSystem", "Node"},
    {"RenderTexture", "Node"},
    {"Array", "Object"},
    {"Dictionary", "Object"},
    {"String", "Object"},
    {"ShaderProgram", "Object"},
    {"SpriteFrame", "Object"},
    {"HttpRequest", "Object"},
    {"HttpResponse", "Object"},
    {"DButton", "Node"},
    {"DSprite", "Sprite"},
    {"DProgressBar", "Node"},
};

}  // namespace

void openTimelines(lua_State* L) {
    glue::openClass(L, kPlayer, engine::ScriptEngine::kObjectType,
                    {{"pickFromNode", pickFromNode},
                     {"getSequences", getSequences},
                     {"getAutoPlaySequenceId", getAutoPlaySequenceId},
                     {"getRootNode", getRootNode},
                     {"getRootContainerSize", getRootContainerSize},
                     {"getRunningSequenceName", getRunningSequenceName},
                     {"setAutoPlaySequenceId", setAutoPlaySequenceId},
                     {"setRootNode", setRootNode},
                     {"setRootContainerSize", setRootContainerSize},
                     {"addNode", addNode},
                     {"setBaseValue", setBaseValue},
                     {"runAnimationsForSequenceIdTweenDuration", runAnimationsForSequenceIdTweenDuration},
                     {"getContainerSize", getContainerSize},
                     {"runAnimations", runAnimations}});
    glue::openClass(L, kFile, "Node", {{"getFileNode", getFileNode}, {"setFileNode", setFileNode}});
    glue::openClass(L, "LayoutReader", "", {});
    glue::openClass(L, kTimeline, engine::ScriptEngine::kObjectType,
                    {{"getDuration", getDuration},
                     {"getName", getName},
                     {"getSequenceId", getSequenceId},
                     {"getChainedSequenceId", getChainedSequenceId},
                     {"setDuration", setDuration},
                     {"setName", setName},
                     {"setSequenceId", setSequenceId},
                     {"setChainedSequenceId", setChainedSequenceId}});
}

int tolua_Extension_open(lua_State* L) {
    tolua_open(L);
    glue::declareTypes(L, {"TimelinePlayer",
                           "LayoutFile",
                           "LayoutReader",
                           "Timeline",
                           "Control",
                           "ControlButton",
                           "NineSlice",
                           "ScrollView",
                           "TableViewDataSource",
                           "TableViewDelegate",
                           "TableView",
                           "TableViewCell",
                           "DTableView",
                           "Object",
                           "Node",
                           "Layer",
                           "Array",
                           "Dictionary",
                           "Size",
                           "Point",
                           "Rect",
                           "Color3B",
                           "Touch",
                           "SpriteFrame",
                           "TtfLabel",
                           "BitmapLabel",
                           "AtlasLabel"});
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    for (auto [name, base] : kEngineClasses) glue::ensureClass(L, name, base);
    openTimelines(L);
    openControls(L);
    openScrollViews(L);
    tolua_endmodule(L);
    return 1;
}
