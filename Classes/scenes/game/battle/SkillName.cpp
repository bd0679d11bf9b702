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

// Words go into a column, with the blanks between them, while it has room; the next word starts the next column.
std::vector<Column> columnsOf(const std::vector<NameLetter>& letters, float room) {
    std::vector<Column> columns;
    for (const Column& word : wordsOf(letters)) {
        if (!columns.empty()) {
            Column joined = columns.back();
            for (std::size_t i = joined.back() + 1; i < word.front(); ++i) joined.push_back(i);
            joined.insert(joined.end(), word.begin(), word.end());
            if (heightOf(joined, letters) <= room) {
                columns.back() = std::move(joined);
                continue;
            }
        }
        columns.push_back(word);
    }
    return columns;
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

// Words go into a line, with the blanks between them, while it has room; the next word starts the next line.
std::vector<Column> linesOf(const std::vector<NameLetter>& letters, float room) {
    std::vector<Column> lines;
    for (const Column& word : wordsOf(letters)) {
        if (!lines.empty()) {
            Column joined = lines.back();
            for (std::size_t i = joined.back() + 1; i < word.front(); ++i) joined.push_back(i);
            joined.insert(joined.end(), word.begin(), word.end());
            if (widthOf(joined, letters) <= room) {
                lines.back() = std::move(joined);
                continue;
            }
        }
        lines.push_back(word);
    }
    return lines;
}

NameColumns arrangeLines(const std::vector<NameLetter>& letters, engine::Size room) {
    NameColumns result;
    result.places.resize(letters.size());
    const std::vector<Column> lines = linesOf(letters, room.width);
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
            result.places[i] = engine::Point((x + letters[i].width / 2) * result.fit, y * result.fit);
            x += letters[i].width;
        }
        y -= pitchOf(line, letters);
    }
    return result;
}

}  // namespace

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
        std::vector<Column> broken = columnsOf(letters, room.height);
        if (!broken.empty()) columns = std::move(broken);
    }

    float tallest = 0, widest = 0;
    for (const Column& column : columns) tallest = std::max(tallest, heightOf(column, letters));
    for (const NameLetter& letter : letters) widest = std::max(widest, letter.width);
    const float pitch = widest * (1 + kColumnGap);
    const float width = widest + pitch * static_cast<float>(columns.size() - 1);
    if (tallest > room.height) result.fit = room.height / tallest;
    if (columns.size() > 1 && width > room.width) result.fit = std::min(result.fit, room.width / width);
    result.height = tallest * result.fit;

    float x = -pitch * static_cast<float>(columns.size() - 1) / 2;
    for (const Column& column : columns) {
        float y = 0;
        for (std::size_t i : column) {
            result.places[i] = engine::Point(x * result.fit, y);
            y -= letters[i].step * result.fit;
        }
        x += pitch;
    }
    return result;
}
