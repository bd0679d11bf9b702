#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// One value for formatText, with its kind.
struct FormatArgument {
    enum Kind { kInteger, kReal, kText };

    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> FormatArgument(Number value)
        : kind(kInteger), integer(static_cast<std::int64_t>(value)) {}
    FormatArgument(double value) : kind(kReal), real(value) {}
    FormatArgument(std::string_view value) : kind(kText), text(value) {}
    FormatArgument(const std::string& value) : kind(kText), text(value) {}
    FormatArgument(const char* value) : kind(kText), text(value ? value : "") {}

    Kind kind;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

// `text` with each "{one|other}" in it written as its first form when `count` is 1, else as its second: "{win|wins}".
std::string pluralText(std::string_view text, std::int64_t count);

// printf for formats that come from content: %d %i %u %x %X %o %c, %f %e %g and %s, with flags, width, precision and
// "%2$s" positions. Values never act as format, and spare ones are ignored. A conversion that has no value of its kind
// is logged, and the format comes back as it is. A "{one|other}" after a whole number takes its form from that number,
// as pluralText does: "%d {donation|donations}".
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return formatArguments(format, {FormatArgument(args)...});
}
