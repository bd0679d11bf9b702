#include "utils/VersionUtil.h"

#include "utils/SystemUtil.h"

std::string VersionUtil::getFullVersion() { return SystemUtil::getVersion(); }

std::string VersionUtil::getShortVersion() {
    static std::string version;
    if (version.empty()) {
        std::string full = getFullVersion();
        version = full.substr(0, full.rfind('.'));
    }
    return version;
}
