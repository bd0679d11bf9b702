#pragma once

#include "tools/pack/Source.h"

namespace pack {

// "1..3,7,boss" gives 1, 2, 3, 7 and boss; "01..12" keeps the leading zero.
std::vector<std::string> expandRange(const std::string& choices, const Place& place);

// Replaces {n} by the range's current value, and any other {a,b,c} by the choice whose turn it is.
std::string fillRange(std::string text, const std::string& current, std::size_t turn, const Place& place);

}  // namespace pack
