/*
 * Draws a sprite whose corners can differ in colour and whose hue, saturation and value a shader
 * can shift. Four colours are stored as a gradient that updateColor writes into the quad; a single
 * colour drops the gradient and leaves the quad to the base class. The HSV values wait in a field
 * until draw passes them on.
 */
#include "components/DSprite.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"

using engine::Color3B;

DSprite* DSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::shared()->spriteFrameByName(name));
}

void DSprite::setColor(const Color3B& color) {
    // The gradient goes first, so that an updateColor set off by the base call takes the
    // single-colour path.
    m_gradient.reset();
    Sprite::setColor(color);
}

void DSprite::setColor(Color3B topLeft, Color3B topRight, Color3B bottomLeft, Color3B bottomRight) {
    m_gradient = {topLeft, topRight, bottomLeft, bottomRight};
    updateColor();
}

void DSprite::updateDisplayedColor(const Color3B& inherited) {
    // Joining or leaving a parent also comes here, and changes no colour.
    if (engine::tinted(getColor(), inherited) != getDisplayedColor()) m_gradient.reset();
    Sprite::updateDisplayedColor(inherited);
}

void DSprite::updateColor() {
    if (!m_gradient) return Sprite::updateColor();
    m_quad.topLeft.color = vertexColor(m_gradient->topLeft);
    m_quad.topRight.color = vertexColor(m_gradient->topRight);
    m_quad.bottomLeft.color = vertexColor(m_gradient->bottomLeft);
    m_quad.bottomRight.color = vertexColor(m_gradient->bottomRight);
}

void DSprite::setHsvColorModify(Color3B hsv) {
    setEnableHsvColor(true);
    m_hsv = hsv;
}

void DSprite::setEnableHsvColor(bool enabled) {
    // The shader is replaced when the flag flips, so a repeated call with the same value leaves
    // the current one alone.
    if (std::exchange(m_hsvEnabled, enabled) != enabled) setShader(enabled ? "shader_hsv" : engine::kShaderTextured);
}

engine::Material DSprite::material() const {
    engine::Material material = Sprite::material();
    material.repeat = m_textureRepeat;
    return material;
}

void DSprite::draw() {
    if (engine::ShaderProgram* program = getShaderProgram(); program && m_hsvEnabled) {
        // Maps a channel from 0..255 onto 0..1, so 51 becomes 0.2.
        program->setUniform("u_h", m_hsv.r / 255.f);
        program->setUniform("u_s", m_hsv.g / 255.f);
        program->setUniform("u_v", m_hsv.b / 255.f);
    }
    Sprite::draw();
}
