#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// Holds textures by their file's full path, or by any other key. A key that is present keeps its texture and format.
class TextureCache : public Object {
public:
    static TextureCache* shared() { return singleton<TextureCache>(); }

    // Null, with a logged error, for a missing or damaged file.
    Texture* addImage(const std::string& file, PixelFormat format = Texture::getDefaultPixelFormat());
    Texture* addImage(const Image& image, const std::string& key,
                      PixelFormat format = Texture::getDefaultPixelFormat());
    Texture* textureForKey(const std::string& key) const;

    void removeTextureForKey(const std::string& key);
    // Drops those that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures() { m_textures.clear(); }

    // One line for the log: how many textures, and their size.
    std::string summary() const;

private:
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
};

}  // namespace engine
