// The extension module's controls, buttons and stretched pictures.
#include "engine/render/SpriteFrame.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"
#include "scripting/HostGlue.h"
#include "scripting/ScriptHost.h"

using engine::ControlButton;
using engine::NineSlice;
using engine::Node;
using glue::Args;
using glue::returnSelf;

namespace {

constexpr const char *kControl = "Control", *kButton = "ControlButton", *kNineSlice = "NineSlice";

// Control: the messages name the function alone.

template <bool (engine::Control::*get)() const>
int controlFlag(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<engine::Control>(kControl);
    args.done(2);
    lua_pushboolean(L, (self->*get)());
    return 1;
}

int isEnabled(lua_State* L) { return controlFlag<&engine::Control::isEnabled>(L, "isEnabled"); }
int isHighlighted(lua_State* L) { return controlFlag<&engine::Control::isHighlighted>(L, "isHighlighted"); }
int isSelected(lua_State* L) { return controlFlag<&engine::Control::isSelected>(L, "isSelected"); }
int hasVisibleParents(lua_State* L) { return controlFlag<&engine::Control::hasVisibleParents>(L, "hasVisibleParents"); }

int isTouchInside(lua_State* L) {
    Args args(L, "isTouchInside");
    auto* self = args.self<engine::Control>(kControl);
    auto* touch = args.object<engine::Touch>(2, "Touch");
    args.done(3);
    lua_pushboolean(L, self->isTouchInside(touch));
    return 1;
}

int getState(lua_State* L) {
    Args args(L, "getState");
    auto* self = args.self<engine::Control>(kControl);
    args.done(2);
    lua_pushnumber(L, self->getState());
    return 1;
}

int getTouchLocation(lua_State* L) {
    Args args(L, "getTouchLocation");
    auto* self = args.self<engine::Control>(kControl);
    auto* touch = args.object<engine::Touch>(2, "Touch");
    args.done(3);
    glue::pushCopy(L, self->getTouchLocation(touch), "Point");
    return 1;
}

int setSelected(lua_State* L) {
    Args args(L, "setSelected");
    auto* self = args.self<engine::Control>(kControl);
    bool selected = args.boolean(2);
    args.done(3);
    self->setSelected(selected);
    return returnSelf(L);
}

int sendActionsForControlEvents(lua_State* L) {
    Args args(L, "sendActionsForControlEvents");
    auto* self = args.self<engine::Control>(kControl);
    auto events = static_cast<unsigned>(args.number(2));
    args.done(3);
    self->sendActionsForControlEvents(events);
    return returnSelf(L);
}

// Control button.

unsigned stateAt(Args& args, int index) {
    return static_cast<unsigned>(args.number(index, engine::kControlStateNormal));
}

int buttonCreate(lua_State* L) {
    Args args(L, "ControlButton.create");
    auto* background = args.object<NineSlice>(2, kNineSlice, true);
    args.done(3);
    glue::pushObject(L, ControlButton::create(background), kButton);
    return 1;
}

int getBackgroundSprite(lua_State* L) {
    Args args(L, "ControlButton.getBackgroundSprite");
    auto* self = args.self<ControlButton>(kButton);
    args.done(2);
    glue::pushObject(L, self->getBackgroundSprite(), kNineSlice);
    return 1;
}

int getBackgroundSpriteForState(lua_State* L) {
    Args args(L, "ControlButton.getBackgroundSpriteForState");
    auto* self = args.self<ControlButton>(kButton);
    unsigned state = stateAt(args, 2);
    args.done(3);
    glue::pushObject(L, self->getBackgroundSpriteForState(state), kNineSlice);
    return 1;
}

int getCurrentTitle(lua_State* L) {
    Args args(L, "ControlButton.getCurrentTitle");
    auto* self = args.self<ControlButton>(kButton);
    args.done(2);
    lua_pushstring(L, self->getCurrentTitle().c_str());
    return 1;
}

template <std::string (ControlButton::*get)(unsigned) const>
int titleText(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<ControlButton>(kButton);
    unsigned state = stateAt(args, 2);
    args.done(3);
    lua_pushstring(L, (self->*get)(state).c_str());
    return 1;
}

int getTitleForState(lua_State* L) {
    return titleText<&ControlButton::getTitleForState>(L, "ControlButton.getTitleForState");
}
int getTitleTTFForState(lua_State* L) {
    return titleText<&ControlButton::getTitleTTFForState>(L, "ControlButton.getTitleTTFForState");
}
int getTitleBMFontForState(lua_State* L) {
    return titleText<&ControlButton::getTitleBMFontForState>(L, "ControlButton.getTitleBMFontForState");
}

int getTitleColorForState(lua_State* L) {
    Args args(L, "ControlButton.getTitleColorForState");
    auto* self = args.self<ControlButton>(kButton);
    unsigned state = stateAt(args, 2);
    args.done(3);
    glue::pushCopy(L, self->getTitleColorForState(state), "Color3B");
    return 1;
}

int getLabelAnchorPoint(lua_State* L) {
    Args args(L, "ControlButton.getLabelAnchorPoint");
    auto* self = args.self<ControlButton>(kButton);
    args.done(2);
    glue::pushCopy(L, self->getLabelAnchorPoint(), "Point");
    return 1;
}

int buttonGetPreferredSize(lua_State* L) {
    Args args(L, "ControlButton.getPreferredSize");
    auto* self = args.self<ControlButton>(kButton);
    args.done(2);
    glue::pushCopy(L, self->getPreferredSize(), "Size");
    return 1;
}

int buttonGetOpacity(lua_State* L) {
    Args args(L, "ControlButton.getOpacity");
    auto* self = args.self<ControlButton>(kButton);
    args.done(2);
    lua_pushnumber(L, self->getOpacity());
    return 1;
}

int isPushed(lua_State* L) {
    Args args(L, "ControlButton.isPushed");
    auto* self = args.self<ControlButton>(kButton);
    args.done(2);
    lua_pushboolean(L, self->isPushed());
    return 1;
}

int getTitleLabel(lua_State* L) {
    Args args(L, "ControlButton.getTitleLabel");
    auto* self = args.self<ControlButton>(kButton);
    args.done(2);
    Node* label = self->getTitleLabel();
    const char* type = dynamic_cast<engine::TtfLabel*>(label)      ? "TtfLabel"
                       : dynamic_cast<engine::BitmapLabel*>(label) ? "BitmapLabel"
                       : dynamic_cast<engine::AtlasLabel*>(label)  ? "AtlasLabel"
                                                                   : "Node";
    glue::pushObject(L, label, type);
    return 1;
}

int setBackgroundSprite(lua_State* L) {
    Args args(L, "ControlButton.setBackgroundSprite");
    auto* self = args.self<ControlButton>(kButton);
    auto* sprite = args.object<NineSlice>(2, kNineSlice);
    args.done(3);
    self->setBackgroundSprite(sprite);
    return returnSelf(L);
}

int setBackgroundSpriteForState(lua_State* L) {
    Args args(L, "ControlButton.setBackgroundSpriteForState");
    auto* self = args.self<ControlButton>(kButton);
    auto* sprite = args.object<NineSlice>(2, kNineSlice);
    unsigned state = stateAt(args, 3);
    args.done(4);
    self->setBackgroundSpriteForState(sprite, state);
    return returnSelf(L);
}

int setBackgroundSpriteFrameForState(lua_State* L) {
    Args args(L, "ControlButton.setBackgroundSpriteFrameForState");
    auto* self = args.self<ControlButton>(kButton);
    auto* frame = args.object<engine::SpriteFrame>(2, "SpriteFrame");
    unsigned state = stateAt(args, 3);
    args.done(4);
    self->setBackgroundSpriteFrameForState(frame, state);
    return returnSelf(L);
}

int buttonSetEnabled(lua_State* L) {
    Args args(L, "ControlButton.setEnabled");
    auto* self = args.self<ControlButton>(kButton);
    bool enabled = args.boolean(2);
    args.done(3);
    self->setEnabled(enabled);
    return returnSelf(L);
}

// The setters that take two numbers.
template <class Set>
int setPair(lua_State* L, const char* function, Set set) {
    Args args(L, function);
    auto* self = args.self<ControlButton>(kButton);
    auto first = static_cast<float>(args.number(2)), second = static_cast<float>(args.number(3));
    args.done(4);
    set(self, first, second);
    return returnSelf(L);
}

int setLabelAnchorPoint(lua_State* L) {
    return setPair(L, "ControlButton.setLabelAnchorPoint", [](ControlButton* self, float x, float y) {
        self->setLabelAnchorPoint({x, y});
    });
}

int setMargins(lua_State* L) {
    return setPair(L, "ControlButton.setMargins", [](ControlButton* self, float horizontal, float vertical) {
        self->setMargins(horizontal, vertical);
    });
}

int buttonSetPreferredSize(lua_State* L) {
    return setPair(L, "ControlButton.setPreferredSize", [](ControlButton* self, float width, float height) {
        self->setPreferredSize({width, height});
    });
}

int buttonSetOpacity(lua_State* L) {
    Args args(L, "ControlButton.setOpacity");
    auto* self = args.self<ControlButton>(kButton);
    auto opacity = static_cast<std::uint8_t>(args.number(2));
    args.done(3);
    self->setOpacity(opacity);
    return returnSelf(L);
}

int setTitleLabel(lua_State* L) {
    Args args(L, "ControlButton.setTitleLabel");
    auto* self = args.self<ControlButton>(kButton);
    auto* label = args.object<Node>(2, "Node");
    args.done(3);
    self->setTitleLabel(label);
    return returnSelf(L);
}

template <void (ControlButton::*set)(const std::string&, unsigned)>
int setTitleText(lua_State* L, const char* function) {
    Args args(L, function);
    auto* self = args.self<ControlButton>(kButton);
    const char* text = args.string(2);
    unsigned state = stateAt(args, 3);
    args.done(4);
    (self->*set)(text, state);
    return returnSelf(L);
}

int setTitleForState(lua_State* L) {
    return setTitleText<&ControlButton::setTitleForState>(L, "ControlButton.setTitleForState");
}
int setTitleTTFForState(lua_State* L) {
    return setTitleText<&ControlButton::setTitleTTFForState>(L, "ControlButton.setTitleTTFForState");
}
int setTitleBMFontForState(lua_State* L) {
    return setTitleText<&ControlButton::setTitleBMFontForState>(L, "ControlButton.setTitleBMFontForState");
}

int setTitleColorForState(lua_State* L) {
    Args args(L, "ControlButton.setTitleColorForState");
    auto* self = args.self<ControlButton>(kButton);
    auto* color = args.value<engine::Color3B>(2, "Color3B");
    unsigned state = stateAt(args, 3);
    args.done(4);
    self->setTitleColorForState(*color, state);
    return returnSelf(L);
}

// The stretched picture, in the form of generated bindings: setters give nothing, and its structures are collected.

int sliceGetOriginalSize(lua_State* L) {
    Args args(L, "getOriginalSize");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    args.done(2);
    glue::pushCopy(L, self->getOriginalSize(), "Size");
    return 1;
}

int sliceGetPreferredSize(lua_State* L) {
    Args args(L, "getPreferredSize");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    args.done(2);
    glue::pushCopy(L, self->getPreferredSize(), "Size");
    return 1;
}

int sliceGetCapInsets(lua_State* L) {
    Args args(L, "getCapInsets");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    args.done(2);
    glue::pushCopy(L, self->getCapInsets(), "Rect");
    return 1;
}

int sliceGetOpacity(lua_State* L) {
    Args args(L, "getOpacity");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    args.done(2);
    lua_pushnumber(L, self->getOpacity());
    return 1;
}

int sliceSetPreferredSize(lua_State* L) {
    Args args(L, "setPreferredSize");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    auto* size = args.value<engine::Size>(2, "Size");
    args.done(3);
    self->setPreferredSize(*size);
    return 0;
}

int sliceSetCapInsets(lua_State* L) {
    Args args(L, "setCapInsets");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    auto* insets = args.value<engine::Rect>(2, "Rect");
    args.done(3);
    self->setCapInsets(*insets);
    return 0;
}

int sliceSetOpacity(lua_State* L) {
    Args args(L, "setOpacity");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    auto opacity = static_cast<std::uint8_t>(args.number(2));
    args.done(3);
    self->setOpacity(opacity);
    return 0;
}

int sliceSetSpriteFrame(lua_State* L) {
    Args args(L, "setSpriteFrame");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    auto* frame = args.object<engine::SpriteFrame>(2, "SpriteFrame");
    args.done(3);
    self->setSpriteFrame(frame);
    return 0;
}

// A new picture of the frame, with those cap insets when given.
NineSlice* sliceOf(engine::SpriteFrame* frame, const engine::Rect* insets) {
    NineSlice* slice = frame ? NineSlice::createWithSpriteFrame(frame) : nullptr;
    if (slice && insets) slice->setCapInsets(*insets);
    return slice;
}

int resizableSpriteWithCapInsets(lua_State* L) {
    Args args(L, "resizableSpriteWithCapInsets");
    auto* self = args.generatedSelf<NineSlice>(kNineSlice);
    auto* insets = args.value<engine::Rect>(2, "Rect");
    args.done(3);
    glue::pushObject(L, sliceOf(self->getSpriteFrame(), insets), kNineSlice);
    return 1;
}

// The overloads of `create`: (), (file, rect, insets), (file, rect), (insets, file), (file).
int sliceCreate(lua_State* L) {
    Args args(L, "create");
    const int count = lua_gettop(L) - 1;
    engine::SpriteFrame* frame = nullptr;
    const engine::Rect* insets = nullptr;
    if (count == 0) {
        args.done(2);
        glue::pushObject(L, NineSlice::create(), kNineSlice);
        return 1;
    }
    if (lua_isuserdata(L, 2)) {
        insets = args.value<engine::Rect>(2, "Rect");
        const char* file = args.string(3);
        args.done(4);
        frame = engine::SpriteFrame::create(file);
    } else {
        const char* file = args.string(2);
        const engine::Rect* rect = count >= 2 ? args.value<engine::Rect>(3, "Rect") : nullptr;
        insets = count >= 3 ? args.value<engine::Rect>(4, "Rect") : nullptr;
        args.done(count + 2 > 5 ? 5 : count + 2);
        frame = rect ? engine::SpriteFrame::create(file, *rect) : engine::SpriteFrame::create(file);
    }
    glue::pushObject(L, sliceOf(frame, insets), kNineSlice);
    return 1;
}

int sliceCreateWithSpriteFrame(lua_State* L) {
    Args args(L, "createWithSpriteFrame");
    auto* frame = args.object<engine::SpriteFrame>(2, "SpriteFrame");
    const engine::Rect* insets = args.value<engine::Rect>(3, "Rect", true);
    args.done(4);
    glue::pushObject(L, sliceOf(frame, insets), kNineSlice);
    return 1;
}

int sliceCreateWithSpriteFrameName(lua_State* L) {
    Args args(L, "createWithSpriteFrameName");
    const char* name = args.string(2);
    const engine::Rect* insets = args.value<engine::Rect>(3, "Rect", true);
    args.done(4);
    glue::pushObject(L, sliceOf(engine::SpriteFrameCache::shared()->spriteFrameByName(name), insets), kNineSlice);
    return 1;
}

}  // namespace

void openControls(lua_State* L) {
    glue::openClass(L, kControl, "Layer",
                    {{"isEnabled", isEnabled},
                     {"isHighlighted", isHighlighted},
                     {"isSelected", isSelected},
                     {"hasVisibleParents", hasVisibleParents},
                     {"isTouchInside", isTouchInside},
                     {"getState", getState},
                     {"getTouchLocation", getTouchLocation},
                     {"setSelected", setSelected},
                     {"sendActionsForControlEvents", sendActionsForControlEvents}});
    using namespace engine;
    for (auto [name, value] : {std::pair{"kControlEventTouchDown", kControlEventTouchDown},
                               {"kControlEventTouchDragInside", kControlEventTouchDragInside},
                               {"kControlEventTouchDragOutside", kControlEventTouchDragOutside},
                               {"kControlEventTouchDragEnter", kControlEventTouchDragEnter},
                               {"kControlEventTouchDragExit", kControlEventTouchDragExit},
                               {"kControlEventTouchUpInside", kControlEventTouchUpInside},
                               {"kControlEventTouchUpOutside", kControlEventTouchUpOutside},
                               {"kControlEventTouchCancel", kControlEventTouchCancel},
                               {"kControlEventValueChanged", kControlEventValueChanged}}) {
        glue::constant(L, name, value);
    }
    glue::openClass(L, kButton, kControl,
                    {{"create", buttonCreate},
                     {"getBackgroundSprite", getBackgroundSprite},
                     {"getBackgroundSpriteForState", getBackgroundSpriteForState},
                     {"getCurrentTitle", getCurrentTitle},
                     {"getTitleForState", getTitleForState},
                     {"getTitleTTFForState", getTitleTTFForState},
                     {"getTitleBMFontForState", getTitleBMFontForState},
                     {"getTitleColorForState", getTitleColorForState},
                     {"getLabelAnchorPoint", getLabelAnchorPoint},
                     {"getPreferredSize", buttonGetPreferredSize},
                     {"getOpacity", buttonGetOpacity},
                     {"isPushed", isPushed},
                     {"getTitleLabel", getTitleLabel},
                     {"setBackgroundSprite", setBackgroundSprite},
                     {"setBackgroundSpriteForState", setBackgroundSpriteForState},
                     {"setBackgroundSpriteFrameForState", setBackgroundSpriteFrameForState},
                     {"setEnabled", buttonSetEnabled},
                     {"setLabelAnchorPoint", setLabelAnchorPoint},
                     {"setMargins", setMargins},
                     {"setOpacity", buttonSetOpacity},
                     {"setPreferredSize", buttonSetPreferredSize},
                     {"setTitleLabel", setTitleLabel},
                     {"setTitleForState", setTitleForState},
                     {"setTitleTTFForState", setTitleTTFForState},
                     {"setTitleBMFontForState", setTitleBMFontForState},
                     {"setTitleColorForState", setTitleColorForState}});
    for (auto [name, value] : {std::pair{"kControlStateNormal", kControlStateNormal},
                               {"kControlStateHighlighted", kControlStateHighlighted},
                               {"kControlStateDisabled", kControlStateDisabled},
                               {"kControlStateSelected", kControlStateSelected}}) {
        glue::constant(L, name, value);
    }
    glue::ensureClass(L, "EditBox", kButton);
    glue::openClass(L, kNineSlice, "Node",
                    {{"getOriginalSize", sliceGetOriginalSize},
                     {"getPreferredSize", sliceGetPreferredSize},
                     {"getCapInsets", sliceGetCapInsets},
                     {"getOpacity", sliceGetOpacity},
                     {"setPreferredSize", sliceSetPreferredSize},
                     {"setCapInsets", sliceSetCapInsets},
                     {"setOpacity", sliceSetOpacity},
                     {"setSpriteFrame", sliceSetSpriteFrame},
                     {"resizableSpriteWithCapInsets", resizableSpriteWithCapInsets},
                     {"create", sliceCreate},
                     {"createWithSpriteFrame", sliceCreateWithSpriteFrame},
                     {"createWithSpriteFrameName", sliceCreateWithSpriteFrameName}});
}
