#pragma once

#include <string>
#include <string_view>

// Keeps letters, digits and "-./_~"; every other byte becomes %XX.
std::string percentEncode(std::string_view text);

// Builds "a=1&b=2" with every value encoded.
class Query {
public:
    Query& add(std::string_view name, std::string_view value);
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};
