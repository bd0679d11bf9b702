/*
 * Turns a texture, a rectangle of it, a frame's packing and two flips into the one quad that a
 * sprite draws. The `init` forms lead to the one that takes a texture and a rectangle, and the
 * setters store their value and then rebuild the quad or its colours from the members. Drawing
 * therefore computes nothing but hands over the finished quad. A batch node draws nothing here; it
 * passes its blend function and shader on to its children.
 */
#include "engine/widget/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared()->spriteFrameByName(name));
}

bool Sprite::init(const std::string& file) { return init(TextureCache::shared()->addImage(file)); }

bool Sprite::init(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::shared()->addImage(file);
    return texture && init(texture, rect);
}

bool Sprite::init(Texture* texture) { return texture && init(texture, {{}, texture->getContentSize()}); }

// A null texture is accepted here, unlike in the forms above, and gives the plain coloured
// rectangle.
bool Sprite::init(Texture* texture, const Rect& rect) {
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!frame || !init(frame->getTexture(), frame->getRect())) return false;
    // Only now, because `setTextureRect` has just cleared the packing and set the content size to
    // that of the trimmed rectangle.
    m_packing = frame->getPacking();
    if (m_packing.sourceSize != Size()) setContentSize(m_packing.sourceSize);
    updateQuad();
    return true;
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    // The packing belongs to the frame shown before and would misplace the new rectangle.
    m_packing = {};
    setContentSize(rect.size);
    updateQuad();
}

SpriteFrame* Sprite::displayFrame() const { return construct<SpriteFrame>(m_texture, m_rect, m_packing); }

void Sprite::setDisplayFrame(SpriteFrame* frame) { init(frame); }

void Sprite::setPicture(const std::string& name) {
    setDisplayFrame(SpriteFrameCache::shared()->spriteFrameByName(name));
}

void Sprite::setFlipX(bool flip) {
    m_flipX = flip;
    updateQuad();
}

void Sprite::setFlipY(bool flip) {
    m_flipY = flip;
    updateQuad();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    m_opacityModifiesRgb = modify;
    updateColor();
}

// A trimmed picture keeps its place within its source size. With a source of 100 x 80, a rectangle
// of 60 x 40 and an offset of (5, -3), the origin is (50 - 30 + 5, 40 - 20 - 3) = (25, 17);
// flipped in x it is (15, 17), which swaps the margins of 25 and 15.
void Sprite::updateQuad() {
    Point origin;
    if (m_packing.sourceSize != Size()) {
        Point offset(m_flipX ? -m_packing.offset.x : m_packing.offset.x,
                     m_flipY ? -m_packing.offset.y : m_packing.offset.y);
        origin = m_packing.sourceSize.center() - m_rect.size.center() + offset;
    }
    m_quad.setRect({origin, m_rect.size});
    if (!m_texture) return;

    const bool rotated = m_packing.rotated;
    // `m_rect` has the upright size, so a rotated 60 x 40 picture covers 40 x 60 in the texture.
    Rect rect = rotated ? Rect(m_rect.origin, {m_rect.size.height, m_rect.size.width}) : m_rect;
    // A negative extent mirrors: x 10 with width 20 becomes x 30 with width -20. In a rotated
    // picture the texture's x runs along the picture's height, so the flips trade places.
    if (rotated ? m_flipY : m_flipX) rect = {rect.maxX(), rect.minY(), -rect.size.width, rect.size.height};
    if (rotated ? m_flipX : m_flipY) rect = {rect.minX(), rect.maxY(), rect.size.width, -rect.size.height};
    m_quad.setTexCoords(m_texture->texCoordsOf(rect));
    if (!rotated) return;
    // A copy, since each corner is overwritten while another still needs its old value.
    const Quad upright = m_quad;
    m_quad.topLeft.texCoord = upright.topRight.texCoord;
    m_quad.topRight.texCoord = upright.bottomRight.texCoord;
    m_quad.bottomRight.texCoord = upright.bottomLeft.texCoord;
    m_quad.bottomLeft.texCoord = upright.topLeft.texCoord;
}

Color4B Sprite::vertexColor(Color3B color) const {
    std::uint8_t opacity = getDisplayedOpacity();
    return m_opacityModifiesRgb ? premultiplied(color, opacity) : Color4B{color.r, color.g, color.b, opacity};
}

void Sprite::updateColor() { m_quad.setColor(vertexColor(getDisplayedColor())); }

void Sprite::draw() {
    if (!m_rect.isEmpty()) Renderer::shared().draw(material(), m_quad);
}

bool SpriteBatchNode::init(const std::string& file) {
    setTexture(TextureCache::shared()->addImage(file));
    return m_texture != nullptr;
}

void SpriteBatchNode::setTexture(Texture* texture) { m_texture = texture; }

void SpriteBatchNode::setBlendFunc(const BlendFunc& blend) {
    Node::setBlendFunc(blend);
    for (Node* child : getChildren()) child->setBlendFunc(blend);
}

void SpriteBatchNode::setShaderProgram(ShaderProgram* program) {
    Node::setShaderProgram(program);
    for (Node* child : getChildren()) child->setShaderProgram(program);
}

// A normal blend function or a null shader is not handed on, so a child that arrives with its own
// keeps it.
void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (child && getBlendFunc() != kBlendNormal) child->setBlendFunc(getBlendFunc());
    if (child && getShaderProgram()) child->setShaderProgram(getShaderProgram());
    Node::addChild(child, zOrder, tag);
}

}  // namespace engine
