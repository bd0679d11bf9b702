/*
 * Wraps a framebuffer whose colours land in a texture that a child sprite shows. Drawing, clearing
 * and reading back happen between a push and a pop of the renderer's target, so each begin needs
 * its end.
 */
#include "engine/widget/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widget/Sprite.h"

namespace engine {

bool RenderTexture::init(int width, int height) {
    if (width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide) {
        m_texture = Texture::create(Image(width, height), PixelFormat::kRGBA8888);
    }
    // A refused size leaves the texture null and shares this failure path; attachBuffers uses the
    // texture unchecked, so the order of the tests matters.
    if (!m_texture || !attachBuffers()) {
        logError("cannot draw to a texture of {} x {}", width, height);
        return false;
    }
    m_sprite = Sprite::createWithTexture(m_texture);
    m_sprite->setFlipY(true);  // GL draws the bottom row first
    addChild(m_sprite);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool RenderTexture::attachBuffers() {
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(1, &m_stencilBuffer);
    // The attachment calls below act on the bound framebuffer, so it has to become the target
    // first.
    begin();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->bind(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_texture->getPixelsWide(), m_texture->getPixelsHigh());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencilBuffer);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // New stencil storage has undefined contents, and clearing an incomplete framebuffer is a GL
    // error.
    if (complete) Renderer::shared().clear({});
    // Reached on failure too, so that the earlier target comes back.
    end();
    return complete;
}

RenderTexture::~RenderTexture() {
    // GL ignores the name 0, so this also suits an object whose init failed early.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencilBuffer);
}

void RenderTexture::begin() {
    Size size = m_texture->getContentSize();
    Renderer::shared().pushTarget({m_framebuffer, {{}, size}, size, true});
}

void RenderTexture::beginWithClear(Color4F color) {
    begin();
    Renderer::shared().clear(color);
}

void RenderTexture::end() { Renderer::shared().popTarget(); }

Image RenderTexture::readImage() {
    begin();
    Image image = Renderer::shared().readPixels(m_texture->getPixelsWide(), m_texture->getPixelsHigh());
    end();
    return image;
}

}  // namespace engine
