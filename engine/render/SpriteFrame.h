#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, in pixels from its top left.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}
    // The whole picture. Both give null when the file cannot be loaded.
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect) {
        return construct<SpriteFrame>(texture, rect);
    }

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
};

class SpriteFrameCache : public Object {
public:
    static SpriteFrameCache* shared() { return singleton<SpriteFrameCache>(); }

    // Replaces a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Only a frame that was added; null otherwise.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    // A frame that was added, or else the picture file of that name; null, with a logged error, when it is neither.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }
    void removeSpriteFramesFromTexture(const Texture* texture);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames() { m_frames.clear(); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
};

}  // namespace engine
