/*
 * Cuts a text into lines in one walk over its characters, reading each character's width from the
 * same index in the advances, which must be at least as long as the text. A line is a range of
 * indices, not a copy. The walk keeps the start of the open line, its width so far and the last
 * place to break it; closing a line moves the start on and clears the width.
 */
#include "engine/widget/LineBreaker.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U",.!?:;)]%，。、！？：；）】》」』”’…";
constexpr std::u32string_view kNeverLast = U"([（【《「『“‘";
// So that a text still fits the width that it was measured at.
constexpr float kSlack = 0.01f;

bool standsAlone(char32_t character) { return character >= 0x2e80; }

bool mayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so after a space even punctuation may begin a line.
    if (before == ' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return (before == '-' && after > '9') || standsAlone(before) || standsAlone(after);
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    auto widthOf = [&](std::size_t from, std::size_t to) {
        return std::accumulate(advances.begin() + from, advances.begin() + to, 0.0f);
    };
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back({begin, end, widthOf(begin, end)});
        begin = next;
        width = 0;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            endLine(i, i + 1);
            continue;
        }
        // Neither a space nor a character without width starts a wrap, so spaces may run past the
        // edge.
        bool mayWrap = maxWidth > 0 && i > begin && text[i] != ' ' && advances[i] > 0;
        if (mayWrap && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        // With advances of 10 and a width of 50, "ab cde" overflows at "e": the line ends at 2,
        // before the space, the next begins at 3, and "cd" is measured again as 20. Without a
        // break inside the line it is split at i, which ends the loop.
        while (mayWrap && i > begin && width + advances[i] > maxWidth + kSlack) {
            std::size_t next = lastBreak > begin ? lastBreak : i, end = next;
            while (end > begin && text[end - 1] == ' ') --end;
            endLine(end, next);
            width = widthOf(next, i);
        }
        width += advances[i];
    }
    // A text that ends in "\n" gets an empty last line here.
    if (!text.empty()) endLine(text.size(), text.size());
    return lines;
}

float widestOf(const std::vector<TextLine>& lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextLine::width).width;
}

}  // namespace engine
