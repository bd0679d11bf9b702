#pragma once

#include "tools/pack/Output.h"

namespace pack {

// Checks the script's syntax and encrypts it.
void packScript(const Source& source, Output& output);

}  // namespace pack
