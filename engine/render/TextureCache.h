#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class Worker;

// Holds textures by their file's full path, or by any other key. A key that is present keeps its texture and format.
class TextureCache : public Object {
public:
    static TextureCache* shared() { return singleton<TextureCache>(); }

    // Null, with a logged error, for a missing or damaged file.
    Texture* addImage(const std::string& file, PixelFormat format = Texture::getDefaultPixelFormat());
    Texture* addImage(const Image& image, const std::string& key,
                      PixelFormat format = Texture::getDefaultPixelFormat());
    Texture* textureForKey(const std::string& key) const;
    // Decodes the files on a thread of the cache's own and adds each as it comes in, in the default format, so that a
    // screen about to be built finds its pictures ready. Files already in are skipped; a missing one is logged.
    void preloadImages(const std::vector<std::string>& files);

    void removeTextureForKey(const std::string& key);
    // Drops those that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures() { m_textures.clear(); }

    // One line for the log: how many textures, and their size.
    std::string summary() const;

private:
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
    RefPtr<Worker> m_decoder;
};

}  // namespace engine
