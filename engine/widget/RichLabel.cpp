/*
 * Turns marked-up text into plain characters with one style each. A single pass in styledText
 * applies the tags it knows and keeps everything else as text; getPlainText takes its characters
 * from the same pass, so both agree on what counts as markup.
 */
#include "engine/widget/RichLabel.h"

#include <charconv>

#include "engine/base/Text.h"

namespace engine {
namespace {

// 16 characters, without the terminating zero. It bounds the search for a closing bracket, so a
// stray opening one does not scan the whole text.
constexpr std::size_t kLongestTag = sizeof "[color=AARRGGBB]" - 1;

// The tag that the text starts with, brackets included, or nothing.
std::string tagAt(std::u32string_view text) {
    std::size_t end = text.substr(0, kLongestTag).find(']');
    return text.starts_with('[') && end != text.npos ? encodeUtf8(text.substr(0, end + 1)) : std::string();
}

// Six digits are taken as opaque.
std::optional<Color4B> colorOfTag(std::string_view tag) {
    constexpr std::string_view kStart = "[color=";
    if (!tag.starts_with(kStart)) return {};
    // Drops the start and the closing bracket, which tagAt guarantees: [color=FF0000] has 14
    // characters, less 7 and 1 leaves 6.
    std::string_view digits = tag.substr(kStart.size(), tag.size() - kStart.size() - 1);
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, so 12G456 is refused although its first digits are valid.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return {};
    Color3B rgb = Color3B::fromHex(value);
    return Color4B{rgb.r, rgb.g, rgb.b, std::uint8_t(digits.size() == 8 ? value >> 24 : 255)};
}

}  // namespace

RichLabel* RichLabel::replacing(TtfLabel* plain) {
    RichLabel* label = create();
    label->copyTextStyle(plain);
    // The plain label's tint is worked into the fill, since the new label's own colour is not set
    // here.
    label->setFontFillColor(tinted(plain->getFontFillColor(), plain->getColor()));
    label->setName(plain->getName());
    label->setPosition(plain->getPosition());
    label->setAnchorPoint(plain->getAnchorPoint());
    label->setScaleX(plain->getScaleX());
    label->setScaleY(plain->getScaleY());
    label->setRotationX(plain->getRotationX());
    label->setRotationY(plain->getRotationY());
    label->setSkewX(plain->getSkewX());
    label->setSkewY(plain->getSkewY());
    label->setVisible(plain->isVisible());
    if (Node* parent = plain->getParent()) parent->addChild(label, plain->getZOrder());
    // Comes last, because it can release the plain label, and its parent and looks are read above.
    plain->removeFromParent();
    return label;
}

std::string RichLabel::getPlainText() const { return encodeUtf8(styledText().characters); }

TtfLabel::StyledText RichLabel::styledText() const {
    StyledText result;
    // The bottom entry means no colour of its own. It is never popped, so back() stays valid after
    // a surplus [/color].
    std::vector<std::optional<Color4B>> colors{std::nullopt};
    int boldDepth = 0;
    auto applyTag = [&](const std::string& tag) {
        if (auto color = colorOfTag(tag)) {
            colors.push_back(color);
        } else if (tag == "[/color]") {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "[b]" || tag == "[/b]") {
            // Held at 0, so a surplus [/b] does not cancel a later [b].
            boldDepth = std::max(0, boldDepth + (tag == "[b]" ? 1 : -1));
        } else {
            return false;
        }
        return true;
    };

    const std::u32string source = decodeUtf8(getString());
    for (std::u32string_view rest = source; !rest.empty();) {
        if (std::string tag = tagAt(rest); applyTag(tag)) {
            // The tag's size is in bytes and the prefix in characters; they agree because the tags
            // accepted are plain ASCII.
            rest.remove_prefix(tag.size());
            continue;
        }
        // Drops the backslash and takes the next character without looking for a tag, so \[b]
        // shows as [b].
        if (rest.starts_with(U"\\[") || rest.starts_with(U"\\]") || rest.starts_with(U"\\\\")) rest.remove_prefix(1);
        result.characters += rest.front();
        result.styles.push_back({colors.back(), boldDepth > 0});
        rest.remove_prefix(1);
    }
    return result;
}

// Layouts give a rich label one colour as both fill and tint, which must not darken it twice.
Color3B RichLabel::displayedFill() const {
    // The values are compared, so a fill and a tint that merely happen to be equal take this path
    // as well.
    return getFontFillColor() == getColor() ? getDisplayedColor() : TtfLabel::displayedFill();
}

}  // namespace engine
