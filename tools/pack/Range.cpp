/*
 * Expands the brace notation of recipe lines. expandRange turns the text between two braces into
 * its values, and fillRange swaps each pair of braces in a string for one value, calling
 * expandRange unless the pair holds just n.
 */
#include "tools/pack/Range.h"

#include "engine/base/Text.h"

namespace pack {
namespace {

constexpr int kLongestRange = 10'000;

bool isDigits(const std::string& text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

}  // namespace

std::vector<std::string> expandRange(const std::string& choices, const Place& place) {
    std::vector<std::string> values;
    for (const std::string& choice : engine::split(choices, ',')) {
        std::size_t dots = choice.find("..");
        std::string low = choice.substr(0, dots), high = dots == choice.npos ? "" : choice.substr(dots + 2);
        if (!isDigits(low) || !isDigits(high)) {
            values.push_back(choice);
            continue;
        }
        std::int64_t first = engine::toInt64(low), last = engine::toInt64(high);
        // 1..10000 just passes, as its ends differ by 9999; 0..10000 is refused.
        if (last < first || last - first >= kLongestRange) place.fail("bad range {}", choice);
        for (std::int64_t n = first; n <= last; ++n) values.push_back(fmt::format("{:0{}}", n, low.size()));
    }
    if (values.empty()) place.fail("nothing between the braces");
    return values;
}

std::string fillRange(std::string text, const std::string& current, std::size_t turn, const Place& place) {
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        std::size_t close = text.find('}', open);
        if (close == text.npos) place.fail("a brace is not closed");
        std::string inside = text.substr(open + 1, close - open - 1);
        auto choices = inside == "n" ? std::vector{current} : expandRange(inside, place);
        // Choices come round again: {a,b} gives a, b, a for turns 0, 1, 2.
        const std::string& choice = choices[turn % choices.size()];
        text.replace(open, close + 1 - open, choice);
        // Goes on after the inserted text, so braces in it are not expanded again.
        open += choice.size();
    }
    return text;
}

}  // namespace pack
