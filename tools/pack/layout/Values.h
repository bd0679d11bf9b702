#pragma once

#include "engine/layout/LayoutDocument.h"
#include "tools/pack/layout/Styles.h"

// Attribute texts as layout values. A malformed one refuses the attribute's line.
namespace pack {

using Numbers = std::array<float, 4>;

// The comma-separated pieces of a value, each as an attribute of its own.
std::vector<Attribute> pieces(const Attribute& attribute, std::size_t fewest, std::size_t most);

bool parseFlag(const Attribute& attribute);
float parseNumber(const Attribute& attribute);
Numbers parsePair(const Attribute& attribute);
// Left, top, right, bottom.
Numbers parseInsets(const Attribute& attribute);
// The share of the parent, then the points.
Numbers parseLength(const Attribute& attribute);
Numbers parseAnchor(const Attribute& attribute);
Numbers parseColor(const Attribute& attribute, const Styles& styles);
int parseChoice(const Attribute& attribute, const std::string& choices);

}  // namespace pack
