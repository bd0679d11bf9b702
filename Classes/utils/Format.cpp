#include "utils/Format.h"

#include <fmt/printf.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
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
    takeWhile(rest, "hlLqjzt");
    if (rest.empty() || point.size() > 1 || std::max(width.size(), precision.size()) > kMaxWidthDigits) return {};
    char type = rest.front();
    rest.remove_prefix(1);

    if (value.kind == FormatArgument::kText) {
        if (type != 's') return {};
        return fmt::sprintf(fmt::format("%{}{}{}{}s", isOneOf('-', flags) ? "-" : "", width, point, precision),
                            value.text);
    }
    std::string head = fmt::format("%{}{}{}{}", flags, width, point, precision);
    if (isOneOf(type, "fFeEgG")) {
        return fmt::sprintf(head + type, value.kind == FormatArgument::kReal ? value.real : value.integer);
    }
    if (value.kind != FormatArgument::kInteger || !isOneOf(type, "diuxXoc")) return {};
    return type == 'c' ? std::string(1, static_cast<char>(value.integer))
                       : fmt::sprintf(head + "ll" + type, value.integer);
}

}  // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    std::string_view rest = format;
    std::size_t next = 0;
    for (std::size_t mark; (mark = rest.find('%')) != rest.npos;) {
        result += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        if (rest.starts_with('%')) {
            result += '%';
            rest.remove_prefix(1);
            continue;
        }
        std::string_view afterDigits = rest, position = takeWhile(afterDigits, kDigits);
        std::size_t index = next++;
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
    }
    return result += rest;
}
