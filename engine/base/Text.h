#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number that a text starts with, after blanks; 0 when there is none. Independent of the locale.
std::int64_t toInt64(std::string_view text);
// Keeps the low 32 bits.
int toInt(std::string_view text);
double toDouble(std::string_view text);
// False for "", "0" and "false".
bool toBool(std::string_view text);

// Empty fields are kept; an empty text has no fields.
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);

// A malformed byte counts as one character, U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::size_t utf8Length(std::string_view text);
// The first `count` characters.
std::string utf8Cut(std::string_view text, std::size_t count);
// As many whole characters as fit in `size` bytes.
std::string utf8CutBytes(std::string_view text, std::size_t size);

// Makes a player's text safe to place inside rich-text markup.
std::string escapeMarkup(std::string_view text);

}  // namespace engine
