#pragma once

#include <string>

namespace match {

// The stored key of a cup's watched-replay setting: the name, the platform user and the server.
std::string watchedKey(const char* name);

}  // namespace match
