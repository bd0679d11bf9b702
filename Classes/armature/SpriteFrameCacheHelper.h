#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}
namespace tinyxml2 {
class XMLDocument;
}

namespace sp {

// Puts an atlas into the engine's frame cache. Frame names are global, and the first frame of a name stays.
class SpriteFrameCacheHelper {
public:
    // One picture of an atlas, read from its document on any thread.
    struct AtlasPicture {
        std::string name;
        float x, y, width, height;
    };
    // The pictures of the document's "TextureAtlas"; those without a name are passed over.
    static std::vector<AtlasPicture> readAtlas(const tinyxml2::XMLDocument& document);
    // The atlas in the layout of a property list; each frame's name ends in ".png".
    // Adds the pictures of an atlas as sprite frames of the picture at `imagePath`, unrotated and uncut.
    static void addSpriteFrames(const std::vector<AtlasPicture>& atlas, const std::string& imagePath);
    static void addSpriteFrameFromDict(const engine::Dictionary* atlas, const std::string& imagePath);
    static void addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath);
};

}  // namespace sp
