#pragma once

#include <string>

namespace pack {

struct Options {
    std::string contentFolder, outputFolder, cacheFolder;
    std::string serverScripts;  // the local server's, whose record writer packs the story battles
    unsigned jobs = 1;
};

// False, with the reasons on standard error and the output untouched, when a source is refused.
bool packContent(const Options& options);

}  // namespace pack
