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
using glue::method;
using glue::Nullable;

namespace {

// A button's state, which may be left out for the normal one.
using State = glue::Or<unsigned, engine::kControlStateNormal>;

// The label under its own type.
glue::As titleLabelOf(ControlButton* self) {
    // Held as a plain Node, so its real class has to be found at run time before a script can use
    // the label's own methods.
    Node* label = self->getTitleLabel();
    // The first match wins, so a class derived from another in this chain has to be tested ahead
    // of it. A null label fails all three casts and goes out as a null "Node".
    const char* type = dynamic_cast<engine::TtfLabel*>(label)      ? "TtfLabel"
                       : dynamic_cast<engine::BitmapLabel*>(label) ? "BitmapLabel"
                       : dynamic_cast<engine::AtlasLabel*>(label)  ? "AtlasLabel"
                                                                   : "Node";
    return {label, type};
}

// A new picture of the frame, with those cap insets when given.
NineSlice* sliceOf(engine::SpriteFrame* frame, const engine::Rect* insets) {
    // A null frame gives a null picture and createWithSpriteFrame is not called. Apart from the
    // create without arguments, the factories of NineSlice below all pass through here, so they
    // share this result.
    NineSlice* slice = frame ? NineSlice::createWithSpriteFrame(frame) : nullptr;
    // The insets are read during the call and the pointer is not kept, so the address of a
    // caller's parameter will do. Null leaves the insets that the new picture came with.
    if (slice && insets) slice->setCapInsets(*insets);
    return slice;
}

// The overloads of `create`, as registered: (), (file, rect, insets), (file, rect), (insets, file), (file).
constexpr lua_CFunction sliceCreate = glue::overloads<
    glue::ClassFunction<[] { return NineSlice::create(); }>,
    glue::ClassFunction<[](const char* file, const engine::Rect& rect, const engine::Rect& insets) {
        // The rect picks the part of the file that becomes the frame, and the insets then apply to
        // that frame.
        return sliceOf(engine::SpriteFrame::create(file, rect), &insets);
    }>,
    glue::ClassFunction<[](const char* file, const engine::Rect& rect) {
        // Has two arguments like the form with insets and a file, so the argument types alone tell
        // them apart: the file comes first here.
        return sliceOf(engine::SpriteFrame::create(file, rect), nullptr);
    }>,
    glue::ClassFunction<[](const engine::Rect& insets, const char* file) {
        // Here the insets come first and no rect is given. A call with a file followed by a rect
        // means the part to cut out, not the insets.
        return sliceOf(engine::SpriteFrame::create(file), &insets);
    }>,
    glue::ClassFunction<[](const char* file) { return sliceOf(engine::SpriteFrame::create(file), nullptr); }>>;

}  // namespace

// Opens Control, ControlButton and NineSlice with their constants, in the module that
// tolua_Extension_open has begun. Control comes ahead of ControlButton, which names it as its
// base.
void openControls(lua_State* L) {
    // Its messages name the function alone.
    glue::openClass<engine::Control, engine::Layer>(
        L,
        {{"isEnabled", method<&engine::Control::isEnabled>},
         {"isHighlighted", method<&engine::Control::isHighlighted>},
         {"isSelected", method<&engine::Control::isSelected>},
         {"hasVisibleParents", method<&engine::Control::hasVisibleParents>},
         {"isTouchInside", method<&engine::Control::isTouchInside>},
         {"getState", method<&engine::Control::getState>},
         {"getTouchLocation", method<&engine::Control::getTouchLocation>},
         {"setSelected", method<&engine::Control::setSelected>},
         {"sendActionsForControlEvents", method<&engine::Control::sendActionsForControlEvents>}},
        glue::plainNames);
    using namespace engine;
    // The values for sendActionsForControlEvents above. Each name is paired with its enumerator by
    // hand, so an event that is added to the engine needs an entry here before scripts can use it
    // by name.
    glue::constants(L, {{"kControlEventTouchDown", kControlEventTouchDown},
                        {"kControlEventTouchDragInside", kControlEventTouchDragInside},
                        {"kControlEventTouchDragOutside", kControlEventTouchDragOutside},
                        {"kControlEventTouchDragEnter", kControlEventTouchDragEnter},
                        {"kControlEventTouchDragExit", kControlEventTouchDragExit},
                        {"kControlEventTouchUpInside", kControlEventTouchUpInside},
                        {"kControlEventTouchUpOutside", kControlEventTouchUpOutside},
                        {"kControlEventTouchCancel", kControlEventTouchCancel},
                        {"kControlEventValueChanged", kControlEventValueChanged}});
    // The state arguments have the type State, which is why these methods are lambdas: a bound
    // member pointer would make the state required. So getTitleForState() asks for the title of
    // the normal state, the same as with kControlStateNormal. The background of create is Nullable
    // and may be nil.
    glue::openClass<engine::ControlButton, engine::Control>(
        L,
        {{"create",
          glue::classFunction<[](Nullable<NineSlice> background) { return ControlButton::create(background); }>},
         {"getBackgroundSprite", method<&ControlButton::getBackgroundSprite>},
         {"getBackgroundSpriteForState",
          method<[](ControlButton* self, State state) { return self->getBackgroundSpriteForState(state); }>},
         {"getCurrentTitle", method<&ControlButton::getCurrentTitle>},
         {"getTitleForState", method<[](ControlButton* self, State state) { return self->getTitleForState(state); }>},
         {"getTitleTTFForState",
          method<[](ControlButton* self, State state) { return self->getTitleTTFForState(state); }>},
         {"getTitleBMFontForState",
          method<[](ControlButton* self, State state) { return self->getTitleBMFontForState(state); }>},
         {"getTitleColorForState",
          method<[](ControlButton* self, State state) { return self->getTitleColorForState(state); }>},
         {"getLabelAnchorPoint", method<&ControlButton::getLabelAnchorPoint>},
         {"getPreferredSize", method<&ControlButton::getPreferredSize>},
         {"getOpacity", method<&ControlButton::getOpacity>},
         {"isPushed", method<&ControlButton::isPushed>},
         {"getTitleLabel", method<&titleLabelOf>},
         {"setBackgroundSprite", method<&ControlButton::setBackgroundSprite>},
         {"setBackgroundSpriteForState", method<[](ControlButton* self, NineSlice* sprite, State state) {
              // The state stays last in the setters, since an argument can be left out only at the
              // end; a call with the sprite alone sets the normal state.
              self->setBackgroundSpriteForState(sprite, state);
          }>},
         {"setBackgroundSpriteFrameForState", method<[](ControlButton* self, engine::SpriteFrame* frame, State state) {
              // Takes a frame where the method above takes a finished NineSlice.
              self->setBackgroundSpriteFrameForState(frame, state);
          }>},
         {"setEnabled", method<&ControlButton::setEnabled>},
         {"setLabelAnchorPoint", method<[](ControlButton* self, float x, float y) {
              // Scripts pass two numbers, such as 0.5 and 0.5, and the point is built here. The
              // getter is bound directly and returns the point as one value, so its result cannot
              // be passed back as it is.
              self->setLabelAnchorPoint({x, y});
          }>},
         {"setMargins", method<&ControlButton::setMargins>},
         {"setOpacity", method<&ControlButton::setOpacity>},
         {"setPreferredSize", method<[](ControlButton* self, float width, float height) {
              // Two numbers again, width before height. The method of the same name on NineSlice
              // is bound straight to the engine and takes the engine's own parameter instead.
              self->setPreferredSize({width, height});
          }>},
         {"setTitleLabel", method<[](ControlButton* self, Node* label) { self->setTitleLabel(label); }>},
         {"setTitleForState",
          method<[](ControlButton* self, const char* title, State state) { self->setTitleForState(title, state); }>},
         {"setTitleTTFForState",
          method<[](ControlButton* self, const char* font, State state) { self->setTitleTTFForState(font, state); }>},
         {"setTitleBMFontForState", method<[](ControlButton* self, const char* file, State state) {
              self->setTitleBMFontForState(file, state);
          }>},
         {"setTitleColorForState", method<[](ControlButton* self, const engine::Color3B& color, State state) {
              // The color is required and comes as one value; without a state it applies to the
              // normal one.
              self->setTitleColorForState(color, state);
          }>}});
    // The values for the state arguments above; leaving the argument out equals
    // kControlStateNormal.
    glue::constants(L, {{"kControlStateNormal", kControlStateNormal},
                        {"kControlStateHighlighted", kControlStateHighlighted},
                        {"kControlStateDisabled", kControlStateDisabled},
                        {"kControlStateSelected", kControlStateSelected}});
    // In the form of generated bindings.
    glue::openClass<engine::NineSlice, engine::Node>(
        L,
        {{"getOriginalSize", method<&NineSlice::getOriginalSize>},
         {"getPreferredSize", method<&NineSlice::getPreferredSize>},
         {"getCapInsets", method<&NineSlice::getCapInsets>},
         {"getOpacity", method<&NineSlice::getOpacity>},
         {"setPreferredSize", method<&NineSlice::setPreferredSize>},
         {"setCapInsets", method<&NineSlice::setCapInsets>},
         {"setOpacity", method<&NineSlice::setOpacity>},
         {"setSpriteFrame", method<&NineSlice::setSpriteFrame>},
         {"resizableSpriteWithCapInsets",
          method<[](NineSlice* self, const engine::Rect& insets) { return sliceOf(self->getSpriteFrame(), &insets); }>},
         {"create", sliceCreate},
         {"createWithSpriteFrame", glue::classFunction<[](engine::SpriteFrame* frame, Nullable<engine::Rect> insets) {
              // The insets may be nil, and sliceOf then sets none. One lambda thus serves both
              // forms, without the overloads that create needs for its differing argument orders.
              return sliceOf(frame, insets);
          }>},
         {"createWithSpriteFrameName", glue::classFunction<[](const char* name, Nullable<engine::Rect> insets) {
              // Looks the frame up in the shared cache and not in a file. When the lookup gives
              // null, so does sliceOf, and a script should test the result before using it.
              return sliceOf(engine::SpriteFrameCache::shared()->spriteFrameByName(name), insets);
          }>}},
        glue::generated);
}
