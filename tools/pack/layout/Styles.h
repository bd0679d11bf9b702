#pragma once

#include <map>

#include "tools/pack/layout/Markup.h"

namespace pack {

// Named styles and colours. Those of one layout hide the shared ones behind them.
class Styles {
public:
    explicit Styles(const Styles* shared = nullptr) : m_shared(shared) {}

    static bool isDefinition(const Tag& tag) { return tag.name == "Style" || tag.name == "Color"; }
    void define(Tag tag);
    // Null when the palette lacks the name.
    const std::string* color(const std::string& name) const;

    // The element with its styles' attributes and children merged in, and repeats unrolled, all the way down.
    Tag resolve(Tag tag, int depth = 0) const;

private:
    using Chain = std::vector<const Tag*>;

    const Tag* find(const std::string& kind, const std::string& name) const;
    void collect(const Attribute& names, Chain& chain, int depth) const;
    Chain takeElementStyles(Tag& tag) const;
    void merge(Tag& tag) const;

    const Styles* m_shared;
    std::map<std::pair<std::string, std::string>, Tag> m_definitions;  // by kind and name
};

}  // namespace pack
