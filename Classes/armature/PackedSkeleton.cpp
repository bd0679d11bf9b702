/*
 * Takes a file apart from its end: each step shortens a view of the bytes by what it has read, so
 * that the picture is what remains. The lengths of both streams are checked before anything is
 * inflated. The atlas is then parsed on its own and copied into the skeleton's document.
 */
#include "armature/PackedSkeleton.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <cstdint>

#include "engine/base/Log.h"

namespace sp {
namespace {

constexpr std::size_t kLengthSize = 4;
constexpr std::uint32_t kMaxDocumentSize = 64 << 20;

struct Stream {
    std::string_view packed;
    std::uint32_t rawSize;
};

// Needs at least four bytes in the view; the bytes 00 00 01 02 give 258.
std::uint32_t takeLastLength(std::string_view& rest) {
    std::uint32_t length = 0;
    for (unsigned char byte : rest.substr(rest.size() - kLengthSize)) length = length << 8 | byte;
    rest.remove_suffix(kLengthSize);
    return length;
}

std::optional<Stream> takeLastStream(std::string_view& rest) {
    if (rest.size() < 2 * kLengthSize) return {};
    // Read backwards, the raw length comes before the packed one.
    const std::uint32_t rawSize = takeLastLength(rest);
    const std::uint32_t packedSize = takeLastLength(rest);
    // The limit matters because inflateInto allocates the raw size that the file claims.
    if (packedSize > rest.size() || rawSize > kMaxDocumentSize) return {};
    Stream stream{rest.substr(rest.size() - packedSize), rawSize};
    rest.remove_suffix(packedSize);
    return stream;
}

void inflateInto(tinyxml2::XMLDocument& document, const Stream& stream, const std::string& fileName) {
    std::string text(stream.rawSize, '\0');
    // Goes in as the capacity and comes back as the length written, which is all that Parse is
    // given.
    uLongf size = stream.rawSize;
    const int status = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.packed.data()), stream.packed.size());
    if (status != Z_OK || document.Parse(text.data(), size) != tinyxml2::XML_SUCCESS) {
        engine::logError("armature file {} holds a damaged document", fileName);
    }
}

}  // namespace

std::optional<std::string_view> unpackSkeleton(std::string_view file, const std::string& fileName,
                                               tinyxml2::XMLDocument& document) {
    const auto skeletonStream = takeLastStream(file);
    const auto atlasStream = skeletonStream ? takeLastStream(file) : std::nullopt;
    if (!atlasStream) {
        engine::logError("armature file {} is truncated or carries no skeleton", fileName);
        return {};
    }

    tinyxml2::XMLDocument atlas;
    inflateInto(document, *skeletonStream, fileName);
    inflateInto(atlas, *atlasStream, fileName);
    if (auto* root = document.RootElement()) {
        for (auto* element = atlas.RootElement(); element; element = element->NextSiblingElement()) {
            // A node belongs to the document that made it, and this atlas dies on return, so a
            // deep copy goes in.
            root->InsertEndChild(element->DeepClone(&document));
        }
    }
    return file;
}

}  // namespace sp
