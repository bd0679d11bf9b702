#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// How a picture was fitted into an atlas.
struct Packing {
    // Turned clockwise by a quarter; its rectangle still gives the upright size.
    bool rotated = false;
    // Before its clear margins were cut off, and how far what remains lies from that middle. Empty when nothing was
    // cut.
    Size sourceSize{};
    Point offset{};
};

// A rectangle of a texture, in pixels from its top left.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect, const Packing& packing = {})
        : m_texture(texture), m_rect(rect), m_packing(packing) {}
    // The whole picture. Both give null when the file cannot be loaded.
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect) {
        return construct<SpriteFrame>(texture, rect);
    }

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    const Packing& getPacking() const { return m_packing; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    Packing m_packing;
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
