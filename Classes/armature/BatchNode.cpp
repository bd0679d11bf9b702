/*
 * Sorts batch nodes by named layer and by picture, so that sprites of one picture can share a
 * node. One layer at a time is current, and the calls that add or look up batch nodes work on it.
 * With no current layer, m_current points to an empty stand-by entry instead of being null, so
 * lookups need no special case.
 */
#include "armature/BatchNode.h"

#include "armature/SPContainer.h"
#include "engine/render/ShaderProgram.h"

namespace sp {

void BatchNode::setRenderType(RENDER_TYPE renderType) {
    // The shader is set only when the type really changes.
    if (std::exchange(m_renderType, renderType) != renderType) setShader(shaderKeyFor(renderType));
}

BatchNodeManager::BatchNodeManager() { setBatchNodeAlphaTestValue(0.5f); }

BatchNodeManager* BatchNodeManager::sharedBatchNodeManager() {
    static auto* manager = new BatchNodeManager;
    return manager;
}

bool BatchNodeManager::initWithLayer(engine::Node* layer, const std::string& name) {
    auto [entry, isNew] = m_layers.try_emplace(name, Layer{layer, {}});
    // A layer that has gone is replaced, with its batch nodes.
    if (!isNew && !entry->second.node) entry->second = Layer{layer, {}}, isNew = true;
    // Pointers to the entries of a std::map stay valid while other layers are added or removed.
    m_current = &entry->second;
    return isNew;
}

void BatchNodeManager::setCurrentLayer(const std::string& name) {
    auto found = m_layers.find(name);
    m_current = found == m_layers.end() ? &m_noLayer : &found->second;
}

void BatchNodeManager::removeBatchNodes(const std::string& name) {
    // Reset before the entry is taken out, since m_current may point to it and the entry dies at
    // the end of the block.
    m_current = &m_noLayer;
    if (auto layer = m_layers.extract(name)) {
        for (const auto& [image, batch] : layer.mapped().batches) batch->removeFromParent();
    }
}

void BatchNodeManager::addChildBatchNode(engine::Node* node, int zOrder) {
    if (getCurrentLayer()) getCurrentLayer()->addChild(node, zOrder);
}

void BatchNodeManager::addBatchNode(const std::string& name, BatchNode* node, int zOrder) {
    // A node that is already in the layer is neither recorded nor added a second time.
    if (!node || !getCurrentLayer() || node->getParent() == getCurrentLayer()) return;
    m_current->batches[name] = node;
    addChildBatchNode(node, zOrder);
}

BatchNode* BatchNodeManager::getBatchNode(const std::string& imagePath) {
    if (auto found = m_current->batches.find(imagePath); found != m_current->batches.end()) return found->second;
    BatchNode* node = BatchNode::create(imagePath);
    if (node) node->setRenderType(BATCHNODE_VERTEXZ);
    // Without a current layer this keeps nothing, so the next call for the same picture makes
    // another node.
    addBatchNode(imagePath, node, 0);
    return node;
}

void BatchNodeManager::setBatchNodeZOrder(const std::string& name, int zOrder) {
    // The lookup makes a missing batch node, so the order can be set before the first sprite
    // arrives.
    if (BatchNode* node = getBatchNode(name)) node->setZOrder(zOrder);
}

void BatchNodeManager::setBatchNodeBlendFunc(const std::string& name, engine::BlendFactor source,
                                             engine::BlendFactor destination) {
    if (BatchNode* node = getBatchNode(name)) node->setBlendFunc({source, destination});
}

void BatchNodeManager::setBatchNodeAlphaTestValue(float value) {
    auto* program = engine::ShaderCache::shared()->programForKey(engine::kShaderAlphaTest);
    program->setUniform(engine::kAlphaThresholdUniform, value);
}

}  // namespace sp
