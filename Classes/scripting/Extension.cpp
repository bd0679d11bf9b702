// The extension module: the engine's classes that its own bindings lack. This file has the layouts' timelines.
#include "engine/layout/LayoutFile.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "scripting/HostGlue.h"
#include "scripting/ScriptHost.h"

using engine::Node;
using engine::Timeline;
using engine::TimelinePlayer;

namespace {

// A sequence id that may be left out, for none, and a tween's length, for none.
using SequenceId = glue::Or<int, TimelinePlayer::kNone>;
using Tween = glue::Or<float, 0>;
using glue::Nullable;

}  // namespace

// Runs between tolua_beginmodule and tolua_endmodule, as the classes go into the module that is
// open. Methods whose arguments are all required are bound by member pointer; a lambda stands
// where an argument may be left out or be nil, because the glue reads that from the parameter
// types.
void openTimelines(lua_State* L) {
    using glue::method;
    glue::openClass<engine::TimelinePlayer, engine::Object>(
        L, {{"pickFromNode", glue::classFunction<&TimelinePlayer::pickFromNode>},
            {"getSequences", method<&TimelinePlayer::getSequences>},
            {"getAutoPlaySequenceId", method<&TimelinePlayer::getAutoPlaySequenceId>},
            {"getRootNode", method<&TimelinePlayer::getRootNode>},
            {"getRootContainerSize", method<&TimelinePlayer::getRootContainerSize>},
            {"getRunningSequenceName", method<&TimelinePlayer::getRunningSequenceName>},
            {"setAutoPlaySequenceId",
             method<[](TimelinePlayer* self, SequenceId id) { self->setAutoPlaySequenceId(id); }>},
            {"setRootNode", method<[](TimelinePlayer* self, Nullable<Node> node) { self->setRootNode(node); }>},
            {"setRootContainerSize", method<&TimelinePlayer::setRootContainerSize>},
            {"addNode", method<&TimelinePlayer::addNode>},
            {"setBaseValue", method<&TimelinePlayer::setBaseValue>},
            {"runAnimationsForSequenceIdTweenDuration", method<[](TimelinePlayer* self, SequenceId id, Tween tween) {
                 // A script that passes just the id 2 gets a tween of 0; with no id either, the
                 // call is made with kNone.
                 self->runAnimationsForSequenceId(id, tween);
             }>},
            {"getContainerSize",
             method<[](TimelinePlayer* self, Nullable<Node> node) { return self->getContainerSize(node); }>},
            {"runAnimations", method<[](TimelinePlayer* self, const char* name, Tween tween) {
                 // The name is required and the tween falls back to 0. The result goes back to the
                 // script, unlike that of the call by id.
                 return self->runAnimations(name, tween);
             }>}});
    glue::openClass<engine::LayoutFile, engine::Node>(
        L, {{"getFileNode", method<&engine::LayoutFile::getFileNode>},
            {"setFileNode", method<[](engine::LayoutFile* self, Nullable<Node> node) { self->setFileNode(node); }>}});
    // Opened with no methods and no base, so a script can hold a reader but gets nothing to call
    // on it from here.
    glue::openClass<engine::LayoutReader>(L, {});
    glue::openClass<engine::Timeline, engine::Object>(
        L, {{"getDuration", method<&Timeline::getDuration>},
            {"getName", method<&Timeline::getName>},
            {"getSequenceId", method<&Timeline::getSequenceId>},
            {"getChainedSequenceId", method<&Timeline::getChainedSequenceId>},
            {"setDuration", method<&Timeline::setDuration>},
            {"setName", method<&Timeline::setName>},
            {"setSequenceId", method<&Timeline::setSequenceId>},
            {"setChainedSequenceId", method<&Timeline::setChainedSequenceId>}});
}

// A Lua C function: the 1 it returns is the number of results that Lua takes from the stack.
int tolua_Extension_open(lua_State* L) {
    tolua_open(L);
    // The types are declared before any class is opened under them.
    glue::declareTypes(L);
    tolua_module(L, nullptr, 0);
    // A null name stands for the global table. This call pushes the table and tolua_endmodule pops
    // it, so the two must stay paired around the open functions.
    tolua_beginmodule(L, nullptr);
    openTimelines(L);
    openControls(L);
    openScrollViews(L);
    tolua_endmodule(L);
    // Comes last, when the classes of all three open functions exist.
    glue::guardClasses(L);
    return 1;
}
