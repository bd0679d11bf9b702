#pragma once

#include "tools/pack/armature/Look.h"
#include "tools/pack/armature/SkeletonFile.h"

namespace rig {

// The standing figure, facing right, with the centre of its head as the pivot. At scale 1 it is about 220 pixels tall
// and its head 105 wide.
Picture drawFighter(const Look& look, float scale);

// The armature file for `path`: the armature "unit", standing on its origin, with all movements of a battle.
std::string fighterFile(const Look& look, const std::string& path, float scale);

}  // namespace rig
