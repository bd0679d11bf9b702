#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The files that scripts may reach: they read within the writable folder and the search paths, and write within the
// writable folder, whatever "..", links or absolute names they use.

// The full path that a name leads to, links followed; empty when it cannot be told.
std::filesystem::path resolvedScriptPath(const std::string& name);
bool mayScriptRead(const std::filesystem::path& resolved);
bool mayScriptWrite(const std::filesystem::path& resolved);

}  // namespace engine
