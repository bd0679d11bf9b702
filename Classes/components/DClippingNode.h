#pragma once

#include "engine/scene/Node.h"

// Cuts its children to its own rectangle, within any clipping around it.
class DClippingNode : public engine::Node {
public:
    static DClippingNode* create() { return engine::make<DClippingNode>(); }
    bool init();

    // In world points.
    engine::Rect getViewRect() const { return worldBoundingBox(); }

private:
    void visitContents() override;
};
