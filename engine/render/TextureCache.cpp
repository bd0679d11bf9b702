#include "engine/render/TextureCache.h"

#include <fmt/core.h>

#include <memory>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Worker.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

std::string fullKey(const std::string& key) { return FileUtils::shared().fullPathForFilename(key); }

}  // namespace

Texture* TextureCache::addImage(const std::string& file, PixelFormat format) {
    if (Texture* texture = textureForKey(file)) return texture;
    auto image = Image::load(file);
    return image ? addImage(*image, file, format) : nullptr;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key, PixelFormat format) {
    RefPtr<Texture>& texture = m_textures[fullKey(key)];
    if (!texture) texture = Texture::create(image, format);
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto found = m_textures.find(fullKey(key));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::preloadImages(const std::vector<std::string>& files) {
    if (!m_decoder) m_decoder = RefPtr<Worker>::adopt(new Worker);
    for (const std::string& file : files) {
        if (textureForKey(file)) continue;
        auto image = std::make_shared<std::optional<Image>>();
        m_decoder->submit([file, image] { *image = Image::load(file); },
                          [self = WeakRef<TextureCache>(this), file, image] {
                              if (self && *image) self->addImage(**image, file);
                          });
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { m_textures.erase(fullKey(key)); }

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

std::string TextureCache::summary() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : m_textures) bytes += texture->getBytes();
    return fmt::format("{} cached textures, {} KB", m_textures.size(), bytes / 1024);
}

}  // namespace engine
