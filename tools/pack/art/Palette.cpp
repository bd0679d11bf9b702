/*
 * Turns the colour text of recipes into colours and spreads a single colour into a gradient from
 * light to dark. `parseColors` cuts a list at ">" and leaves each piece to `parseColor`, which
 * strips an opacity, tries the names and then reads hex digits.
 */
#include "tools/pack/art/Palette.h"

#include <map>
#include <stdexcept>

#include "engine/base/Text.h"

namespace art {

Color parseColor(const std::string& text) {
    static const std::map<std::string, Color> kNamed{
        {"ink", kInk},
        {"night", kNight},
        {"slate", kSlate},
        {"steel", kSteel},
        {"ember", kEmber},
        {"gold", kGold},
        {"parchment", kParchment},
        {"white", kWhite},
        {"black", kBlack},
        {"grey", rgb(0x8b91a0)},
        {"silver", rgb(0xc9d3e6)},
        {"bronze", rgb(0xc07f48)},
        {"wood", rgb(0x7a4e2d)},
        {"green", rgb(0x55c455)},
        {"teal", rgb(0x2fb8b0)},
        {"blue", rgb(0x3f97f0)},
        {"purple", rgb(0xab5cf0)},
        {"pink", rgb(0xf06fa8)},
        {"red", rgb(0xdc3c38)},
        {"orange", rgb(0xffa030)},
        {"yellow", rgb(0xffe04a)},
    };
    if (std::size_t slash = text.rfind('/'); slash != text.npos) {
        // The rest is parsed as a colour of its own, so opacity works on names and digits alike
        // and multiplies: "gold/50/50" has an alpha of 0.25.
        return parseColor(text.substr(0, slash)).faded(float(engine::toDouble(text.substr(slash + 1))) / 100);
    }
    if (auto named = kNamed.find(text); named != kNamed.end()) return named->second;
    // The comparison counts as 1 or 0, which drops a leading "#" if there is one.
    std::string digits = text.substr(text.starts_with('#'));
    if (digits.size() == 6) digits += "ff";
    // Checked before `stoul`, which would accept a sign or stop quietly at a bad character.
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw std::runtime_error(fmt::format("\"{}\" is no colour", text));
    }
    auto value = std::uint32_t(std::stoul(digits, nullptr, 16));
    return rgb(value >> 8, float(value & 255) / 255);
}

std::vector<Color> parseColors(const std::string& text) {
    if (text.empty()) throw std::runtime_error("a colour is missing");
    std::vector<Color> colors;
    for (const std::string& name : engine::split(text, '>')) colors.push_back(parseColor(name));
    return colors;
}

Paint metal(Color color, Rect area) {
    return Paint::vertical(area.minY(), area.maxY(),
                           {color.lighter(0.6f), color.lighter(0.1f), color.darker(0.12f), color.darker(0.4f)});
}

Paint shaded(Color color, Rect area, float contrast) {
    return Paint::vertical(area.minY(), area.maxY(), {color.lighter(contrast * 0.7f), color, color.darker(contrast)});
}

}  // namespace art
