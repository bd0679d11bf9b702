#pragma once

#include <string>

class VersionUtil {
public:
    static std::string getFullVersion();
    // The full version without its last part: "1.2" for "1.2.3". Kept once it is known.
    static std::string getShortVersion();
};
