#pragma once

#include <optional>

#include "tools/pack/Source.h"

namespace pack {

struct Attribute {
    Place place;
    std::string name, value;
};

// An XML element that remembers where each of its pieces was written.
struct Tag {
    Place place;
    std::string name;
    std::vector<Attribute> attributes;  // of two with one name, the later counts
    std::vector<Tag> children;

    const Attribute* find(const std::string& attribute) const;
    // Removes the attribute, and gives it if it was there.
    std::optional<Attribute> take(const std::string& attribute);
    std::string require(const std::string& attribute);
};

Tag parseMarkup(const Source& source);

// Split at blanks.
std::vector<std::string> splitWords(const std::string& text);

}  // namespace pack
