#pragma once

#include "tools/pack/Recipe.h"

namespace pack {

// The recipes of one line, `path template key=value ...`: one, or one for each value of a range in its path.
std::vector<Recipe> parseRecipeLine(const Source::Line& line);

}  // namespace pack
