#include "components/ResourceManager.h"
#include "scenes/game/formation/Formation.h"
#include "scenes/game/navigation/Screens.h"

namespace {

engine::Node* lineUp(NavigationDelegate*) { return Formation::create(); }

// The pages show their heroes' gear, with the mark of the top grade, and the last one the constellation with its
// effects.
void readAhead() {
    resources()->preloadUIAnimates(
        {ResourceManager::kEquipAim, "constellation_install", "constellation_switch", "constellation_flash"});
}

const ScreenRows kScreens{{navigation::kNavFormation, lineUp}, {navigation::kNavChangeFormation, lineUp}};
const ScreenAheadRows kAhead{{navigation::kNavFormation, readAhead}, {navigation::kNavChangeFormation, readAhead}};

}  // namespace
