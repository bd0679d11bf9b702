/*
 * Holds the tables that say which attributes an element takes, how their text is read and which
 * property they become. findRule() tries the rules common to all elements, then the element's own.
 * Larger tables are joined from smaller ones during static initialisation, so each must stand
 * below those it is built from. They don't change afterwards, which keeps the pointers that
 * findRule() returns valid.
 */
#include "tools/pack/layout/Schema.h"

#include <algorithm>
#include <map>
#include <vector>

namespace pack {
namespace {

using enum Kind;
using Rules = std::vector<Rule>;

// Takes the left side by value, so the constant it comes from stays as it is.
Rules operator+(Rules first, const Rules& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An entry without a third field uses the attribute's name as its property. "at" and "size" have
// no property of their own: they name the two that x= and y=, or width= and height=, also set.
const Rules kNode{
    {"member", kName},  {"menu", kName},      {"tag", kNumber},      {"z", kNumber},
    {"visible", kFlag}, {"x", kLength},       {"y", kLength},        {"at", kLengths, "x y"},
    {"left", kLength},  {"right", kLength},   {"top", kLength},      {"bottom", kLength},
    {"width", kLength}, {"height", kLength},  {"anchor", kAnchor},   {"size", kLengths, "width height"},
    {"scale", kPair},   {"skew", kPair},      {"rotation", kNumber}, {"color", kColor},
    {"cascade", kFlag}, {"opacity", kNumber},
};
// The order of the words matters, since a choice is stored by position: align="center" becomes 1.
// Reordering them would change the meaning of stored values.
const Rules kAligned{
    {"align", kChoice, "horizontalAlignment", "left center right"},
    {"valign", kChoice, "verticalAlignment", "top center bottom"},
};
const Rules kBlended{{"blend", kChoice, "blendFunc", "normal add"}};
const Rules kStack = kAligned + Rules{{"gap", kPair}, {"spread", kFlag}, {"collapse", kFlag}};
const Rules kSprite = kBlended + Rules{{"image", kFile}, {"flipX", kFlag}, {"flipY", kFlag}};
const Rules kNineSlice{{"image", kFile}, {"insets", kInsets}};
const Rules kCaption{{"text", kText, "string"}, {"font", kName, "fontName"}, {"fontSize", kNumber}};
const Rules kLabel = kCaption + kAligned + kBlended + Rules{{"stroke", kStroke}, {"shadow", kShadow}};
const Rules kMenuItem = kNineSlice + Rules{{"selected", kFile}, {"disabled", kFile}, {"enabled", kFlag}};
const Rules kSoundItem = kMenuItem + Rules{{"sound", kName}};
// Used for an element that kElements does not list.
const Rules kWidget{{"file", kLayout}};

// An empty list still counts as listed: <Layer> takes the kNode attributes and no file=, while an
// unlisted name gets kWidget and does take it.
const std::map<std::string, Rules> kElements{
    {"Node", {}},
    {"Layer", {}},
    {"Menu", {}},
    {"Row", kStack},
    {"Column", kStack},
    {"Grid", kStack + Rules{{"columns", kNumber}}},
    {"Sprite", kSprite},
    {"DSprite", kSprite + Rules{{"textureRepeat", kFlag}, {"UV", kPair}, {"preferedSize", kPair}}},
    {"Panel", kNineSlice},
    {"ColorLayer", {}},
    {"GradientLayer", {{"endColor", kColor}, {"horizontal", kFlag}}},
    {"Label", kLabel + Rules{{"sizeGroup", kName}}},
    {"RichLabel", kLabel + Rules{{"strokeUsingTextColor", kFlag}, {"shadowBlur", kNumber}}},
    {"BitmapLabel", kAligned + Rules{{"text", kText, "string"}, {"font", kFile, "fontName"}}},
    {"MenuItem", kMenuItem},
    {"DMenuItemImageSound", kSoundItem},
    {"DMenuItemSound", kSoundItem},
    {"DProgressBar",
     {{"background", kFile, "BgSpriteFrame"}, {"bar", kFile, "BarSpriteFrame"}, {"mask", kFile, "MaskSpriteFrame"}}},
    {"UIAnimate", {{"animateName", kName}, {"autoPlay", kFlag}, {"usingBatchNode", kFlag}, {"maxZOrder", kFlag}}},
    {"ControlButton", kNineSlice + kCaption + Rules{{"control", kName}, {"enabled", kFlag}}},
    {"ScrollView",
     {{"direction", kChoice, "direction", "horizontal vertical both"}, {"bounce", kFlag}, {"container", kLayout}}},
    {"Particles", {{"effect", kFile}}},
    {"BatchNode", kBlended + Rules{{"texture", kFile}}},
    {"Layout", {{"file", kLayout, "ccbFile"}}},
};

}  // namespace

// Markup says <Button>, and findRule() goes through this name too, so sound= on a Button is found
// in kSoundItem.
std::string loaderName(const std::string& element) { return element == "Button" ? "DMenuItemImageSound" : element; }

const Rule* findRule(const std::string& element, const std::string& attribute) {
    auto own = kElements.find(loaderName(element));
    // kNode comes first, so an attribute listed in both tables would follow the kNode rule.
    for (const Rules* rules : {&kNode, own == kElements.end() ? &kWidget : &own->second}) {
        auto rule = std::ranges::find(*rules, attribute, &Rule::attribute);
        if (rule != rules->end()) return &*rule;
    }
    return nullptr;
}

bool isKnownAttribute(const std::string& attribute) {
    return std::ranges::any_of(kElements, [&](const auto& element) { return findRule(element.first, attribute); });
}

}  // namespace pack
