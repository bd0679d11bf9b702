#pragma once

#include "armature/RenderType.h"
#include "engine/widget/Sprite.h"

using SPSprite = engine::Sprite;

namespace sp {

// The key of the shader that displays of that render type draw with.
const char* shaderKeyFor(RENDER_TYPE renderType);

// Carries any nodes as a bone's display, and passes the bone's tint on to them.
class SPContainer : public engine::Sprite {
public:
    static SPContainer* create(RENDER_TYPE renderType) { return engine::make<SPContainer>(renderType); }
    // With `content` as its child.
    static SPContainer* around(engine::Node* content, RENDER_TYPE renderType = ZORDER);
    bool init(RENDER_TYPE renderType);
};

}  // namespace sp
