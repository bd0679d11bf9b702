#pragma once

#include <string>

#include "engine/base/Dictionary.h"

namespace engine {

// The top dictionary of an XML property list; null, with a logged error, when the file is missing or damaged. Its
// values are dictionaries or strings ("true" and "false" for booleans); arrays are left out.
Dictionary* loadPropertyList(const std::string& file);

// Empty when the dictionary is null or holds no string under the key.
std::string textProperty(const Dictionary* properties, const std::string& key);

}  // namespace engine
