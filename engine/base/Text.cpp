/*
 * Parses numbers, splits and replaces text, and converts between UTF-8 and code points. Decoding,
 * counting and cutting all step through the bytes with nextCharacter, so they agree on what one
 * character is. Bad input raises no error: a text without a number reads as 0, and a bad byte
 * decodes as U+FFFD.
 */
#include "engine/base/Text.h"

#include <charconv>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
Number leadingNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value = 0;
    // Stops at the first character that does not fit, so "12px" gives 12, and leaves the 0 in
    // place when an integer overflows.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Reads the character at `at` and moves past it.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Rejects stray continuation bytes, leads that no valid character has, and sequences cut
    // short. Only the lead has been passed by then, so reading resumes at the very next byte.
    if (lead < 0xC2 || lead > 0xF4 || at + more > text.size()) return kReplacement;
    // Keeps the payload bits of the lead: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives
    // 0xE9.
    char32_t character = lead & (0x3F >> more);
    for (std::size_t i = 0; i < more; ++i) {
        if ((text[at + i] & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text[at + i] & 0x3F);
    }
    at += more;
    return character;
}

}  // namespace

std::int64_t toInt64(std::string_view text) { return leadingNumber<std::int64_t>(text); }

int toInt(std::string_view text) { return static_cast<int>(toInt64(text)); }

double toDouble(std::string_view text) { return leadingNumber<double>(text); }

bool toBool(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        fields.emplace_back(text.substr(0, end));
    }
    fields.emplace_back(text);
    return fields;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Skips the inserted text, so a replacement that contains `from`, such as "%" by "%25", does
    // not loop forever.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += nextCharacter(text, at);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t c : characters) {
        int more = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The shifted mask leaves C0, E0 or F0 in the low byte for 1, 2 or 3 further bytes; 0xE9
        // gives C3, then A9.
        text += static_cast<char>(more ? (0xFF80 >> more) | c >> 6 * more : c);
        while (more--) text += static_cast<char>(0x80 | (c >> 6 * more & 0x3F));
    }
    return text;
}

std::size_t utf8Length(std::string_view text) { return decodeUtf8(text).size(); }

std::string utf8Cut(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count) nextCharacter(text, at);
    return std::string(text.substr(0, at));
}

std::string utf8CutBytes(std::string_view text, std::size_t size) {
    std::size_t fitting = 0;
    // `fitting` trails by one character: in "aé" with a size of 2, the second ends at byte 3, so
    // only "a" is returned.
    for (std::size_t at = 0; at < text.size(); fitting = at) {
        nextCharacter(text, at);
        if (at > size) break;
    }
    return std::string(text.substr(0, fitting));
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '[' || c == ']' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace engine
