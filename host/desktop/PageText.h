#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct Paragraph {
    std::string text;
    bool heading = false;

    bool operator==(const Paragraph&) const = default;
};

// What a reader would see of an HTML page, without its styling.
std::vector<Paragraph> readPage(std::string_view html);

}  // namespace host
