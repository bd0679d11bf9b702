/*
 * Derives the colour and opacity that a node shows from its own values and those its parent passes
 * on. A change is stored, reported through `updateColor`, and sent down as far as nodes cascade.
 * Colour and opacity cascade independently.
 */
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Node.h"

namespace engine {

bool Node::isVisibleInTree() const { return m_visible && (!m_parent || m_parent->isVisibleInTree()); }

Color3B Node::inheritedColor() const {
    // White and 255 leave the node's own values unchanged.
    return m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : kWhite;
}

std::uint8_t Node::inheritedOpacity() const {
    return m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255;
}

void Node::inheritLooks() {
    // Compared first, so that a subtree whose looks stay the same is not walked.
    if (tinted(m_color, inheritedColor()) != m_displayedColor) updateDisplayedColor(inheritedColor());
    if (m_opacity * inheritedOpacity() / 255 != m_displayedOpacity) updateDisplayedOpacity(inheritedOpacity());
}

void Node::setColor(const Color3B& color) {
    m_color = color;
    updateDisplayedColor(inheritedColor());
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (std::exchange(m_cascadeColor, enabled) == enabled) return;
    // Runs after the flag has changed, since each child reads it through `inheritedColor`.
    for (Node* child : m_children) child->inheritLooks();
}

void Node::updateDisplayedColor(const Color3B& inherited) {
    m_displayedColor = tinted(m_color, inherited);
    updateColor();
    if (!m_cascadeColor) return;
    for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::setOpacity(std::uint8_t opacity) {
    m_opacity = opacity;
    updateDisplayedOpacity(inheritedOpacity());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (std::exchange(m_cascadeOpacity, enabled) == enabled) return;
    for (Node* child : m_children) child->inheritLooks();
}

void Node::updateDisplayedOpacity(std::uint8_t inherited) {
    // Multiplied as `int`, then rounded down: 128 under 128 gives 16384 / 255 = 64. `inheritLooks`
    // repeats this formula and must match it.
    m_displayedOpacity = m_opacity * inherited / 255;
    updateColor();
    if (!m_cascadeOpacity) return;
    for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setShaderProgram(ShaderProgram* program) { m_program = program; }

// Goes through the virtual setter, so overrides take part.
void Node::setShader(const std::string& key) { setShaderProgram(ShaderCache::shared()->programForKey(key)); }

}  // namespace engine
