/*
 * Formats text one conversion at a time, so that a pattern from content cannot ask for a value
 * that is not there. formatArguments sends the literal stretches through appendLiteral, which
 * picks plural forms, and each conversion to convert, which checks it against the value's kind
 * before fmt::sprintf gets a rebuilt specifier. One misfit discards the partial result.
 */
#include "utils/Format.h"

#include <fmt/printf.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
// Limits a width or precision from content to 999, and so the padding it can ask for.
constexpr std::size_t kMaxWidthDigits = 3;

std::string_view takeWhile(std::string_view& text, std::string_view allowed) {
    std::string_view taken = text.substr(0, text.find_first_not_of(allowed));
    text.remove_prefix(taken.size());
    return taken;
}

bool isOneOf(char c, std::string_view allowed) { return allowed.find(c) != allowed.npos; }

// Takes what follows a "%" and its position off `rest`, and applies it to the value.
std::optional<std::string> convert(std::string_view& rest, const FormatArgument& value) {
    std::string_view flags = takeWhile(rest, "-+ #0"), width = takeWhile(rest, kDigits);
    std::string_view point = takeWhile(rest, "."), precision = takeWhile(rest, kDigits);
    // Length modifiers are dropped because whole numbers are held in 64 bits; "ll" is put back for
    // them below.
    takeWhile(rest, "hlLqjzt");
    if (rest.empty() || point.size() > 1 || std::max(width.size(), precision.size()) > kMaxWidthDigits) return {};
    // A "*" for the width is taken by none of the steps above, so it lands here as the type and is
    // refused.
    char type = rest.front();
    rest.remove_prefix(1);

    if (value.kind == FormatArgument::kText) {
        if (type != 's') return {};
        return fmt::sprintf(fmt::format("%{}{}{}{}s", isOneOf('-', flags) ? "-" : "", width, point, precision),
                            value.text);
    }
    std::string head = fmt::format("%{}{}{}{}", flags, width, point, precision);
    if (isOneOf(type, "fFeEgG")) {
        // A whole number may be written as a real one, "%.1f" with 3 giving "3.0", but a real
        // value under "%d" is refused.
        return fmt::sprintf(head + type, value.kind == FormatArgument::kReal ? value.real : value.integer);
    }
    if (value.kind != FormatArgument::kInteger || !isOneOf(type, "diuxXoc")) return {};
    return type == 'c' ? std::string(1, static_cast<char>(value.integer))
                       : fmt::sprintf(head + "ll" + type, value.integer);
}

// Appends `text` with each "{one|other}" in it resolved by `count`, or as it is when no count came before it.
void appendLiteral(std::string& result, std::string_view text, const std::optional<std::int64_t>& count) {
    for (std::size_t open; count && (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open), bar = text.find('|', open);
        // Braces that are no choice stay as written, along with all that follows in this stretch.
        // A missing bar is npos, which is greater than any `close`.
        if (close == text.npos || bar > close || text.substr(open + 1, close - open - 1).find('{') != text.npos) break;
        result += text.substr(0, open);
        // In "{win|wins}" the bar is at 4 and the close at 9: a count of 1 takes 3 characters from
        // 1, any other takes 4 from 5.
        result += *count == 1 ? text.substr(open + 1, bar - open - 1) : text.substr(bar + 1, close - bar - 1);
        text.remove_prefix(close + 1);
    }
    result += text;
}

}  // namespace

std::string pluralText(std::string_view text, std::int64_t count) {
    std::string result;
    appendLiteral(result, text, count);
    return result;
}

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    std::string_view rest = format;
    std::size_t next = 0;
    std::optional<std::int64_t> count;  // the last whole number written, which picks the forms after it
    for (std::size_t mark; (mark = rest.find('%')) != rest.npos;) {
        // Stretches are resolved separately, so a choice cannot have a conversion inside it.
        appendLiteral(result, rest.substr(0, mark), count);
        rest.remove_prefix(mark + 1);
        if (rest.starts_with('%')) {
            result += '%';
            rest.remove_prefix(1);
            continue;
        }
        std::string_view afterDigits = rest, position = takeWhile(afterDigits, kDigits);
        // Moves on for positioned conversions too: in "%2$s %s" both write the second value.
        std::size_t index = next++;
        // Without a "$" the digits are a width, and `rest` still holds them for convert to read.
        if (afterDigits.starts_with('$')) {
            index = static_cast<std::size_t>(engine::toInt64(position) - 1);
            rest = afterDigits.substr(1);
        }
        auto converted = index < arguments.size() ? convert(rest, arguments.begin()[index]) : std::nullopt;
        if (!converted) {
            engine::logError("the format \"{}\" does not fit its {} value(s)", format, arguments.size());
            return std::string(format);
        }
        result += *converted;
        // Set after the number is written, so forms ahead of it follow an earlier one. Text and
        // real values leave the count alone.
        if (arguments.begin()[index].kind == FormatArgument::kInteger) count = arguments.begin()[index].integer;
    }
    appendLiteral(result, rest, count);
    return result;
}
