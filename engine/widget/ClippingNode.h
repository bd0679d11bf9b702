#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil would be drawn. The stencil lies in this node's space and shares its life
// on stage, but is no child of it.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    bool init(Node* stencil = nullptr);

    // Without a visible stencil nothing is shown; inverted, everything.
    Node* getStencil() const { return m_stencil; }
    // A stencil that draws this node, or is it, is refused with a logged error.
    void setStencil(Node* stencil);
    Node* drawnBesideChildren() const override { return m_stencil; }
    // Below 1, only the stencil's texels of a greater alpha count; at 1, the default, its whole quads do.
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void visitContents() override;

private:
    void setStencilRunning(bool running);

    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

}  // namespace engine
