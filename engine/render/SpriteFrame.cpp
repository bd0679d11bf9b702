/*
 * Makes frames from picture files and keeps named ones, holding a reference to each. Textures come
 * from TextureCache, so frames of one file can share a texture. spriteFrameByName falls back on a
 * file, but the frame it then makes is not kept under the name.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture* texture = TextureCache::shared()->addImage(file);
    return texture ? createWithTexture(texture, {{}, texture->getContentSize()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::shared()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    return frame ? frame : SpriteFrame::create(name);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(const Texture* texture) {
    std::erase_if(m_frames, [texture](const auto& entry) { return entry.second->getTexture() == texture; });
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 means that this cache is the sole holder. Dropping such frames first lets
    // TextureCache::removeUnusedTextures find their textures idle.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

}  // namespace engine
