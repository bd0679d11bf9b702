/*
 * Draws a picture through the alpha of a mask. The file initializers load their textures and pass
 * them down to `initWithTextureAndMaskTexture`, which sets the texture, rectangle, mask and
 * shader. At drawing time the mask travels in the material and its offset in a shader uniform.
 */
#include "components/DMaskedSprite.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"

using engine::Rect;
using engine::Texture;

namespace {

Texture* loadMask(const std::string& file) {
    return file.empty() ? nullptr : engine::TextureCache::shared()->addImage(file, DMaskedSprite::kMaskFormat);
}

}  // namespace

DMaskedSprite* DMaskedSprite::create(const std::string& file, const std::string& maskFile, const Rect& rect) {
    auto* sprite = engine::construct<DMaskedSprite>();
    return sprite->initWithFile(file, maskFile, rect) ? sprite : nullptr;
}

bool DMaskedSprite::initWithFile(const std::string& file, const std::string& maskFile, const Rect& rect) {
    return initWithFileAndMaskTexture(file, loadMask(maskFile), rect);
}

bool DMaskedSprite::initWithFileAndMaskTexture(const std::string& file, Texture* mask, const Rect& rect) {
    Texture* texture = engine::TextureCache::shared()->addImage(file);
    // A picture that cannot be loaded fails the sprite; a null mask does not.
    return texture && initWithTextureAndMaskTexture(texture, mask, rect);
}

bool DMaskedSprite::initWithTextureAndMaskTexture(Texture* texture, Texture* mask, const Rect& rect) {
    setTexture(texture);
    // The texture is tested before its size is read, since `init` passes null.
    setTextureRect(texture && rect == Rect() ? Rect({}, texture->getContentSize()) : rect);
    setMask(mask);
    setShader("shader_mask");
    return true;
}

void DMaskedSprite::setMask(const std::string& file) { setMask(loadMask(file)); }

void DMaskedSprite::setMask(Texture* mask) {
    m_mask = mask;
    // This changes the texture itself, which other sprites may share.
    if (mask) mask->setSmooth(false);
}

void DMaskedSprite::setMaskPosition(engine::Point position) {
    // Position (50, 25) on a mask of 200 by 100 pixels becomes (0.25, 0.25). Setting another mask
    // does not recompute the offset, so set the position after the mask.
    if (m_mask) m_maskOffset = {position.x / m_mask->getPixelsWide(), position.y / m_mask->getPixelsHigh()};
}

engine::Material DMaskedSprite::material() const {
    engine::Material material = Sprite::material();
    material.mask = m_mask;
    return material;
}

void DMaskedSprite::draw() {
    // A uniform belongs to the program, which other sprites may use with their own offsets, so it
    // is set before each draw.
    if (engine::ShaderProgram* program = getShaderProgram()) program->setUniform("v_offset", m_maskOffset);
    Sprite::draw();
}
