#pragma once

#include <string>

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
    // The document's "TextureAtlas" in the layout of a property list; each frame's name ends in ".png".
    static engine::Dictionary* parseXmlToFrameDictionary(const tinyxml2::XMLDocument& document);
    static void addSpriteFrameFromDict(const engine::Dictionary* atlas, const std::string& imagePath);
    static void addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath);
};

}  // namespace sp
