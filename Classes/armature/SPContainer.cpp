/*
 * Wraps any node in a sprite that serves as a display, with the shader that the render type calls
 * for.
 */
#include "armature/SPContainer.h"

#include "engine/render/ShaderProgram.h"

namespace sp {

const char* shaderKeyFor(RENDER_TYPE renderType) {
    return renderType == BATCHNODE_VERTEXZ ? engine::kShaderAlphaTest : engine::kShaderTextured;
}

SPContainer* SPContainer::around(engine::Node* content, RENDER_TYPE renderType) {
    SPContainer* container = create(renderType);
    if (content) {
        // Leaving its parent could drop the last reference to the node before addChild takes one.
        const engine::RefPtr<engine::Node> held = content;
        content->removeFromParent(false);
        container->addChild(content);
    }
    return container;
}

bool SPContainer::init(RENDER_TYPE renderType) {
    setShader(shaderKeyFor(renderType));
    return true;
}

}  // namespace sp
