/*
 * Draws its children through a stencil that it holds by reference and not as a child. Entering,
 * leaving and cleanup would not reach such a stencil through the child list, so this node passes
 * them on, unless the stencil has a parent of its own.
 */
#include "engine/widget/ClippingNode.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil && stencil->draws(this)) return logError("cannot clip a node by itself or by a node that draws it");
    // This must come before the assignment, since setStencilRunning acts on the stencil that is
    // held at the time. The new one is then started only if this node is running.
    setStencilRunning(false);
    m_stencil = stencil;
    setStencilRunning(isRunning());
}

void ClippingNode::setStencilRunning(bool running) {
    // A stencil that is also somebody's child lives by its parent.
    if (!m_stencil || m_stencil->getParent() || m_stencil->isRunning() == running) return;
    if (!running) return m_stencil->onExit();
    m_stencil->onEnter();
    m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    setStencilRunning(isRunning());
}

void ClippingNode::onExit() {
    setStencilRunning(false);
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil && !m_stencil->getParent()) m_stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visitContents() {
    if (m_stencil) {
        Renderer::shared().clip([this] { m_stencil->visit(); }, m_alphaThreshold, m_inverted,
                                [this] { Node::visitContents(); });
    } else if (m_inverted) {
        Node::visitContents();
    }
}

}  // namespace engine
