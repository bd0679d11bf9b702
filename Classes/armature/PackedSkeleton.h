#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
}

namespace sp {

// Reads the data-in-PNG form: a picture, then the atlas and the skeleton document, each as a zlib stream followed by
// its packed and its raw length (32 bits, big-endian).
//
// Fills `document` with the skeleton, the atlas being its root's last child, and returns the picture's bytes. A file
// whose lengths do not fit it gives nothing; a stream that cannot be inflated leaves its part empty. Both are logged
// under `fileName`. Safe on any thread.
std::optional<std::string_view> unpackSkeleton(std::string_view file, const std::string& fileName,
                                               tinyxml2::XMLDocument& document);

}  // namespace sp
