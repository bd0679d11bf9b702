#pragma once

#include <map>
#include <string>

#include "armature/RenderType.h"
#include "engine/widget/Sprite.h"

namespace sp {

// Holds the sprites of one skeleton's picture, which go out as one draw call.
class BatchNode : public engine::SpriteBatchNode {
public:
    static BatchNode* create(const std::string& imagePath) { return engine::make<BatchNode>(imagePath); }

    RENDER_TYPE getRenderType() const { return m_renderType; }
    void setRenderType(RENDER_TYPE renderType);

private:
    RENDER_TYPE m_renderType = BATCHNODE_ZORDER;
};

// The layers that hold the batch nodes of BATCHNODE_VERTEXZ armatures, and particle and shader displays. Without a
// current layer these are not shown.
class BatchNodeManager {
public:
    static BatchNodeManager* sharedBatchNodeManager();

    // Makes the layer of that name current; false when the name was known and its layer is still alive, which is then
    // kept.
    bool initWithLayer(engine::Node* layer, const std::string& name);
    void setCurrentLayer(const std::string& name);
    engine::Node* getCurrentLayer() const { return m_current->node; }
    // Takes the layer's batch nodes out of it, and leaves no layer current.
    void removeBatchNodes(const std::string& name);

    // These concern the current layer; batch nodes are named by their picture.

    void addChildBatchNode(engine::Node* node, int zOrder);
    void addBatchNode(const std::string& name, BatchNode* node, int zOrder);
    // Made on first use.
    BatchNode* getBatchNode(const std::string& imagePath);
    void setBatchNodeZOrder(const std::string& name, int zOrder);
    void setBatchNodeBlendFunc(const std::string& name, engine::BlendFactor source, engine::BlendFactor destination);

    // Texels of at most this alpha are not drawn.
    void setBatchNodeAlphaTestValue(float value);

private:
    struct Layer {
        engine::WeakRef<engine::Node> node;
        std::map<std::string, engine::RefPtr<BatchNode>> batches;
    };

    BatchNodeManager();

    std::map<std::string, Layer> m_layers;
    Layer m_noLayer;
    Layer* m_current = &m_noLayer;
};

}  // namespace sp
