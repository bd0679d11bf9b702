/*
 * Builds the key afresh on each call, so a change of user or server leads to a separate set of
 * marks.
 */
#include "model/match/WatchedMarks.h"

#include <fmt/format.h>

#include "engine/base/Settings.h"
#include "model/platform/PlatformManager.h"

namespace match {

std::string watchedKey(const char* name) {
    return fmt::format("{}_{}_{}", name, PlatformManager::sharedPlatformManager()->getUserId(),
                       engine::Settings::shared().getIntegerForKey("KEY_SERVERID", -1));
}

}  // namespace match
