#pragma once

#include <string>

namespace host {

// Makes `folder` this process's data folder, with its "game/" and "server/": one game plays from a data folder at a
// time. The hold is a lock on a file inside it, which the system lets go of when the process ends, however it ends.
// Throws std::runtime_error, with a text for the user, when another game holds the folder or it cannot be written.
void claimDataFolder(const std::string& folder);

// Throws std::runtime_error, with a text for the user, unless `folder` holds content that the packer made.
void requirePackedContent(const std::string& folder);

}  // namespace host
