#include "tools/pack/RecipeLine.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace pack {
namespace {

constexpr int kLongestRange = 10'000;

// Splits at blanks outside quotes. Inside them, \" \\ and \n are escapes.
std::vector<std::string> words(const Source::Line& line) {
    std::vector<std::string> result(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.text.size(); ++at) {
        char c = line.text[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted && c == '\\' && at + 1 < line.text.size()) {
            c = line.text[++at];
            result.back() += c == 'n' ? '\n' : c;
        } else if (quoted || (c != ' ' && c != '\t')) {
            result.back() += c;
        } else if (!result.back().empty()) {
            result.emplace_back();
        }
    }
    if (quoted) line.place.fail("a quote is not closed");
    if (result.back().empty()) result.pop_back();
    return result;
}

bool isDigits(const std::string& text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

// "1..3,7,boss" gives 1, 2, 3, 7 and boss; "01..12" keeps the leading zero.
std::vector<std::string> expand(const std::string& choices, const Place& place) {
    std::vector<std::string> values;
    for (const std::string& choice : engine::split(choices, ',')) {
        std::size_t dots = choice.find("..");
        std::string low = choice.substr(0, dots), high = dots == choice.npos ? "" : choice.substr(dots + 2);
        if (!isDigits(low) || !isDigits(high)) {
            values.push_back(choice);
            continue;
        }
        std::int64_t first = engine::toInt64(low), last = engine::toInt64(high);
        if (last < first || last - first >= kLongestRange) place.fail("bad range {}", choice);
        for (std::int64_t n = first; n <= last; ++n) values.push_back(fmt::format("{:0{}}", n, low.size()));
    }
    if (values.empty()) place.fail("nothing between the braces");
    return values;
}

// Replaces {n} by the range's current value, and any other {a,b,c} by the choice whose turn it is.
std::string fill(std::string text, const std::string& current, std::size_t turn, const Place& place) {
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        std::size_t close = text.find('}', open);
        if (close == text.npos) place.fail("a brace is not closed");
        std::string inside = text.substr(open + 1, close - open - 1);
        auto choices = inside == "n" ? std::vector{current} : expand(inside, place);
        const std::string& choice = choices[turn % choices.size()];
        text.replace(open, close + 1 - open, choice);
        open += choice.size();
    }
    return text;
}

}  // namespace

std::vector<Recipe> parseRecipeLine(const Source::Line& line) {
    const Place& place = line.place;
    std::vector<std::string> parts = words(line);
    if (parts.size() < 2) place.fail("expected: path template key=value ...");
    Recipe::Arguments arguments;
    for (std::size_t index = 2; index < parts.size(); ++index) {
        std::size_t equals = parts[index].find('=');
        std::string key = parts[index].substr(0, equals);
        std::string value = equals == std::string::npos ? "true" : parts[index].substr(equals + 1);
        if (!arguments.emplace(key, value).second) place.fail("{}= is given twice", key);
    }

    const std::string& path = parts[0];
    std::size_t open = path.find('{');
    if (open == path.npos) return {Recipe(place, path, parts[1], arguments)};

    std::vector<Recipe> recipes;
    for (const std::string& current : expand(path.substr(open + 1, path.find('}', open) - open - 1), place)) {
        Recipe::Arguments filled = arguments;
        for (auto& [key, value] : filled) value = fill(value, current, recipes.size(), place);
        recipes.emplace_back(place, fill(path, current, recipes.size(), place), parts[1], filled);
    }
    return recipes;
}

}  // namespace pack
