#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// A texture that nodes are drawn into, by calling their `visit` between `begin` and `end`. It starts clear, and shows
// itself centred on its position.
class RenderTexture : public Node {
public:
    // Null, with a logged error, for a size that GL cannot draw to.
    static RenderTexture* create(int width, int height) { return make<RenderTexture>(width, height); }
    bool init(int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(Color4F color);
    void end();

    // Upright.
    Image readImage();
    // The child that shows the texture.
    Sprite* getSprite() const { return m_sprite; }

private:
    bool attachBuffers();

    RefPtr<Texture> m_texture;
    RefPtr<Sprite> m_sprite;
    unsigned m_framebuffer = 0, m_stencilBuffer = 0;
};

}  // namespace engine
