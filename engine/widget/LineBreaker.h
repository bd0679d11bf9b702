#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Stands in a text for a picture or a node.
inline constexpr char32_t kObjectCharacter = 0xfffc;

struct TextLine {
    std::size_t begin, end;
    float width;
};

// Breaks at "\n" and, for a `maxWidth` above 0, after spaces and hyphens and around Chinese characters, emoji and
// objects; a word that is too long is split. Spaces at a wrap belong to neither line. An empty text has no lines.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

float widestOf(const std::vector<TextLine>& lines);

}  // namespace engine
