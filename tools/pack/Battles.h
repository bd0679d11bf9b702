#pragma once

#include "tools/pack/Output.h"
#include "tools/pack/Source.h"

namespace pack {

// Story battles, "plotdata/<chapter>.json": written by hand as JSON with the members of the record, and packed in the
// byte form that the game reads, by the same writer as the local server's.
bool isBattle(const Source& source);
void packBattle(const Source& source, const std::string& serverScripts, Output& output);

}  // namespace pack
