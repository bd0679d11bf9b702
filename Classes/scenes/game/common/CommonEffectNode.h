#pragma once

#include "components/DEffectLayer.h"

namespace sp {
class Armature;
}

// Plays an armature's first movement once, in the middle of the screen.
class CommonEffectNode : public DEffectNode {
public:
    // Null, with a logged error, for an armature that failed to load.
    static CommonEffectNode* create(sp::Armature* armature) { return engine::make<CommonEffectNode>(armature); }
    bool init(sp::Armature* armature);

private:
    void onComplete();
};
