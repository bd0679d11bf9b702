#pragma once

namespace sp {

// Where an armature keeps its displays, and how they are ordered.
enum RENDER_TYPE {
    ZORDER,             // in a plain node of its own, by z order
    BATCHNODE_ZORDER,   // in a batch node of its own, by z order
    BATCHNODE_VERTEXZ,  // in a batch node of the BatchNodeManager's layer, by vertex z
    RENDER_MAX,
};

}  // namespace sp
