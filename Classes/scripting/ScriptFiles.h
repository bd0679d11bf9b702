#pragma once

#include <optional>
#include <string>

// Files that scripts may name: within the writable folder or a search path, whatever "..", links or absolute names
// they use. Each answer is null for a file outside, or one that cannot be read or written.

// A relative name is looked up along the search paths.
std::optional<std::string> readScriptFile(const std::string& name);
// Copies a file of the search paths into the writable folder; gives the full path of the copy.
std::optional<std::string> copyIntoWritable(const std::string& source, const std::string& destination);
