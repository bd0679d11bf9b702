/*
 * Reads attribute texts as flags, choice indexes and groups of four floats. Composite values are
 * cut into pieces that keep the name and place of the original, so each can go through
 * parseNumber() or parseChoice() and still be reported at the right line. A refusal does not
 * return, so callers can use results unchecked.
 */
#include "tools/pack/layout/Values.h"

#include <charconv>

#include "engine/base/Text.h"

namespace pack {
namespace {

[[noreturn]] void refuse(const Attribute& attribute, const std::string& expected) {
    attribute.place.fail("{}: expected {}, not \"{}\"", attribute.name, expected, attribute.value);
}

Attribute withValue(Attribute attribute, std::string_view value) {
    attribute.value = engine::trim(value);
    return attribute;
}

}  // namespace

std::vector<Attribute> pieces(const Attribute& attribute, std::size_t fewest, std::size_t most) {
    std::vector<Attribute> result;
    for (const std::string& piece : engine::split(attribute.value, ',')) result.push_back(withValue(attribute, piece));
    if (result.size() < fewest || result.size() > most) refuse(attribute, fmt::format("{} to {} values", fewest, most));
    return result;
}

bool parseFlag(const Attribute& attribute) { return parseChoice(attribute, "false true"); }

float parseNumber(const Attribute& attribute) {
    const std::string& text = attribute.value;
    float number = 0;
    // from_chars() accepts no leading plus, so it is stepped over. `*end` is the string's
    // terminator only if the whole text was read, which refuses "5px"; isfinite() refuses "inf"
    // and "nan", which from_chars() accepts.
    auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), number);
    if (error != std::errc() || *end || !std::isfinite(number)) refuse(attribute, "a number");
    return number;
}

Numbers parsePair(const Attribute& attribute) {
    auto both = pieces(attribute, 1, 2);
    // With a single piece, front and back are the same: "2" gives 2, 2.
    return {parseNumber(both.front()), parseNumber(both.back())};
}

Numbers parseInsets(const Attribute& attribute) {
    auto sides = pieces(attribute, 1, 4);
    if (sides.size() == 3) refuse(attribute, "one, two or four numbers");
    Numbers insets;
    // Cycles through the pieces: "10,5" gives left 10, top 5, right 10, bottom 5. Three would wrap
    // the first round to the bottom, hence the check above.
    for (std::size_t side = 0; side < insets.size(); ++side) insets[side] = parseNumber(sides[side % sides.size()]);
    return insets;
}

Numbers parseLength(const Attribute& attribute) {
    // "center+10" becomes "50%+10" and gives 0.5 and 10; "100% - 20" gives 1 and -20. A plain
    // number has a share of 0.
    std::string text = engine::replaceAll(engine::replaceAll(attribute.value, " ", ""), "center", "50%");
    std::size_t percent = text.find('%');
    if (percent == text.npos) return {0, parseNumber(withValue(attribute, text))};
    std::string points = text.substr(percent + 1);
    return {parseNumber(withValue(attribute, text.substr(0, percent))) / 100,
            points.empty() ? 0 : parseNumber(withValue(attribute, points))};
}

Numbers parseAnchor(const Attribute& attribute) {
    // A leading letter means words; anything else is read as one or two numbers. The cast is
    // needed because isalpha() is undefined for negative values.
    if (attribute.value.empty() || !std::isalpha(static_cast<unsigned char>(attribute.value.front()))) {
        return parsePair(attribute);
    }
    Numbers anchor{0.5f, 0.5f};
    for (const std::string& word : engine::split(attribute.value, '-')) {
        int side = parseChoice(withValue(attribute, word), "left right bottom top center");
        // The order of the words encodes the result: half the index is the axis, its remainder the
        // value. "top" is 3, so anchor[1] becomes 1, and "top-left" gives 0, 1. "center" is 4 and
        // leaves the 0.5 in place.
        if (side < 4) anchor[side / 2] = side % 2;
    }
    return anchor;
}

Numbers parseColor(const Attribute& attribute, const Styles& styles) {
    const std::string* named = styles.color(attribute.value);
    // The palette is tried first and only once, so a palette entry must itself be written in hex.
    std::string text = named ? *named : attribute.value;
    // Six digits mean opaque: "#ff8000" gives 255, 128, 0, 255.
    if (text.size() == 7) text += "ff";
    std::uint32_t rgba = 0;
    if (text.size() != 9 || text.front() != '#' || *std::from_chars(text.data() + 1, text.data() + 9, rgba, 16).ptr) {
        refuse(attribute, "#RRGGBB, #RRGGBBAA or a name from the palette");
    }
    return {float(rgba >> 24), float(rgba >> 16 & 0xff), float(rgba >> 8 & 0xff), float(rgba & 0xff)};
}

int parseChoice(const Attribute& attribute, const std::string& choices) {
    auto words = splitWords(choices);
    auto found = std::ranges::find(words, attribute.value);
    if (found == words.end()) refuse(attribute, "one of: " + choices);
    return found - words.begin();
}

}  // namespace pack
