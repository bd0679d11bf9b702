/*
 * Works out where each letter of a name stands relative to the first letter's place, with y
 * falling as the name runs down. One letter that is neither blank nor upright sends the whole name
 * to lines; otherwise it goes into columns. Both layouts group whole words through groupsOf,
 * measured by width or by height, and then derive one scale from the groups. That scale is already
 * in the returned offsets.
 */
#include "scenes/game/battle/SkillName.h"

#include <algorithm>

namespace {

// Columns stand apart by the widest letter and two fifths of it.
constexpr float kColumnGap = 0.4f;

using Column = std::vector<std::size_t>;

float heightOf(const Column& column, const std::vector<NameLetter>& letters) {
    float height = 0;
    for (std::size_t i : column) height += letters[i].step;
    return height;
}

// The words, each as the letters that it is made of.
std::vector<Column> wordsOf(const std::vector<NameLetter>& letters) {
    // Starting with one empty word keeps back() valid. Leading, trailing and repeated blanks add
    // no empty words, and a name of blanks alone gives an empty list.
    std::vector<Column> words(1);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!letters[i].isBlank) {
            words.back().push_back(i);
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

float widthOf(const Column& line, const std::vector<NameLetter>& letters) {
    float width = 0;
    for (std::size_t i : line) width += letters[i].width;
    return width;
}

float pitchOf(const Column& line, const std::vector<NameLetter>& letters) {
    float pitch = 0;
    for (std::size_t i : line) pitch = std::max(pitch, letters[i].step);
    return pitch;
}

// Words go into a group, with the blanks between them, while its length (`lengthOf`, a column's height or a line's
// width) has room; the next word starts the next group.
using Length = float (*)(const Column&, const std::vector<NameLetter>&);
// With steps of 10 and room for 50, words of 2, 2 and 3 letters give 20 + 10 + 20 = 50, which
// fits; the third would make 90 and starts a new group. A word longer than the room still gets its
// own group, so callers must shrink it.
std::vector<Column> groupsOf(const std::vector<NameLetter>& letters, float room, Length lengthOf) {
    std::vector<Column> groups;
    for (const Column& word : wordsOf(letters)) {
        if (!groups.empty()) {
            Column joined = groups.back();
            // Words hold indices, so the gap between two of them is exactly the blanks skipped.
            // Blanks at a break join no group and keep an empty place.
            for (std::size_t i = joined.back() + 1; i < word.front(); ++i) joined.push_back(i);
            joined.insert(joined.end(), word.begin(), word.end());
            if (lengthOf(joined, letters) <= room) {
                groups.back() = std::move(joined);
                continue;
            }
        }
        groups.push_back(word);
    }
    return groups;
}

NameColumns arrangeLines(const std::vector<NameLetter>& letters, engine::Size room) {
    NameColumns result;
    result.places.resize(letters.size());
    const std::vector<Column> lines = groupsOf(letters, room.width, widthOf);
    float height = 0, widest = 0;
    for (const Column& line : lines) {
        height += pitchOf(line, letters);
        widest = std::max(widest, widthOf(line, letters));
    }
    if (height > room.height) result.fit = room.height / height;
    if (widest > room.width) result.fit = std::min(result.fit, room.width / widest);
    result.height = height * result.fit;

    float y = 0;
    for (const Column& line : lines) {
        float x = -widthOf(line, letters) / 2;
        for (std::size_t i : line) {
            // Here x is the letter's left edge and the place is its middle: widths 10 and 20 start
            // at -15 and give -10 and 5.
            result.places[i] = engine::Point((x + letters[i].width / 2) * result.fit, y * result.fit);
            x += letters[i].width;
        }
        y -= pitchOf(line, letters);
    }
    return result;
}

}  // namespace

// Full-width Latin letters fall in these ranges and count as upright; plain ones do not.
bool isUprightLetter(char32_t letter) {
    return (letter >= 0x1100 && letter <= 0x11FF) || (letter >= 0x2E80 && letter <= 0x9FFF) ||
           (letter >= 0xAC00 && letter <= 0xD7AF) || (letter >= 0xF900 && letter <= 0xFAFF) ||
           (letter >= 0xFF00 && letter <= 0xFFEF) || letter >= 0x20000;
}

NameColumns arrangeName(const std::vector<NameLetter>& letters, engine::Size room) {
    if (std::any_of(letters.begin(), letters.end(), [](const NameLetter& l) { return !l.isBlank && !l.isUpright; }))
        return arrangeLines(letters, room);
    NameColumns result;
    result.places.resize(letters.size());
    Column all(letters.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::vector<Column> columns{all};
    if (heightOf(all, letters) > room.height) {
        std::vector<Column> broken = groupsOf(letters, room.height, heightOf);
        // A name of blanks alone yields no groups, so the single column stays and size() - 1 below
        // cannot wrap.
        if (!broken.empty()) columns = std::move(broken);
    }

    float tallest = 0, widest = 0;
    for (const Column& column : columns) tallest = std::max(tallest, heightOf(column, letters));
    for (const NameLetter& letter : letters) widest = std::max(widest, letter.width);
    const float pitch = widest * (1 + kColumnGap);
    const float width = widest + pitch * static_cast<float>(columns.size() - 1);
    if (tallest > room.height) result.fit = room.height / tallest;
    // A single column is shrunk for height alone. With letters 20 wide, three columns have a pitch
    // of 28 and need 76.
    if (columns.size() > 1 && width > room.width) result.fit = std::min(result.fit, room.width / width);
    result.height = tallest * result.fit;

    float x = -pitch * static_cast<float>(columns.size() - 1) / 2;
    for (const Column& column : columns) {
        float y = 0;
        for (std::size_t i : column) {
            // Only x is scaled here, since y already adds up scaled steps.
            result.places[i] = engine::Point(x * result.fit, y);
            y -= letters[i].step * result.fit;
        }
        x += pitch;
    }
    return result;
}
