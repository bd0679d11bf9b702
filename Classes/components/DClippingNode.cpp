/*
 * Draws its contents clipped to the view rectangle; the scissor lasts until visitContents returns.
 */
#include "components/DClippingNode.h"

#include "engine/render/Renderer.h"

namespace {

constexpr engine::Size kDesignSize{640, 960};

}  // namespace

bool DClippingNode::init() {
    setContentSize(kDesignSize);
    return true;
}

void DClippingNode::visitContents() {
    engine::ScissorScope scissor(getViewRect());
    Node::visitContents();
}
