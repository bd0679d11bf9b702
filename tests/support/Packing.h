#pragma once

#include <map>
#include <string>

namespace test {

// Bytes by their path below content/.
using Sources = std::map<std::string, std::string>;

struct PackResult {
    bool ok;
    std::string messages;
};

// Runs tarv-pack on just these sources. Every run of a test has the same output folder and cache.
PackResult pack(const Sources& sources);
std::string packedFolder();

// Packs the sources, and puts the result in front of the sample content.
void provideContent(const Sources& sources);

}  // namespace test
