/*
 * Turns one line into recipes in three steps: words cuts it up, the words after the first two
 * become arguments, and a brace in the path multiplies the result. Each copy gets its own path and
 * arguments through fillRange, with its position among the copies as the turn.
 */
#include "tools/pack/RecipeLine.h"

#include "tools/pack/Range.h"

namespace pack {
namespace {

// Splits at blanks outside quotes. Inside them, \" \\ and \n are escapes.
std::vector<std::string> words(const Source::Line& line) {
    // The last element is the word being built; it is empty between words, so runs of blanks add
    // nothing.
    std::vector<std::string> result(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.text.size(); ++at) {
        char c = line.text[at];
        if (c == '"') {
            // The quote itself is not stored, so text="a b" stays one word.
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

}  // namespace

std::vector<Recipe> parseRecipeLine(const Source::Line& line) {
    const Place& place = line.place;
    std::vector<std::string> parts = words(line);
    if (parts.size() < 2) place.fail("expected: path template key=value ...");
    Recipe::Arguments arguments;
    for (std::size_t index = 2; index < parts.size(); ++index) {
        std::size_t equals = parts[index].find('=');
        std::string key = parts[index].substr(0, equals);
        // Splits at the first equals sign, so a value may hold more of them.
        std::string value = equals == std::string::npos ? "true" : parts[index].substr(equals + 1);
        if (!arguments.emplace(key, value).second) place.fail("{}= is given twice", key);
    }

    const std::string& path = parts[0];
    std::size_t open = path.find('{');
    // Without a brace in the path the arguments are taken literally, braces included.
    if (open == path.npos) return {Recipe(place, path, parts[1], arguments)};

    std::vector<Recipe> recipes;
    for (const std::string& current : expandRange(path.substr(open + 1, path.find('}', open) - open - 1), place)) {
        Recipe::Arguments filled = arguments;
        // For a/{1..3}.png with tint={red,blue}, turns 0, 1, 2 give 1 red, 2 blue and 3 red.
        for (auto& [key, value] : filled) value = fillRange(value, current, recipes.size(), place);
        recipes.emplace_back(place, fillRange(path, current, recipes.size(), place), parts[1], filled);
    }
    return recipes;
}

}  // namespace pack
