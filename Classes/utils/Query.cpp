/*
 * Builds URL query text, putting "&" before each pair but the first and encoding names as well as
 * values.
 */
#include "utils/Query.h"

#include <fmt/core.h>

std::string percentEncode(std::string_view text) {
    std::string encoded;
    // Bytes are taken as unsigned so that those above 0x7F give two hex digits: "é" in UTF-8
    // becomes %C3%A9.
    for (unsigned char c : text) {
        bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                     std::string_view("-./_~").find(c) != std::string_view::npos;
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

Query& Query::add(std::string_view name, std::string_view value) {
    m_text += fmt::format("{}{}={}", m_text.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    return *this;
}
