#pragma once

#include "tools/pack/Output.h"

namespace pack {

// The list of every packed file with its md5 and size, "platform/version.txt", from which the game's resource update
// learns what changed. The list and the version file are not on it.
void addFileList(Output& output);

}  // namespace pack
