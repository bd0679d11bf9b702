#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on show, as large as the window.
class Scene : public Node {
public:
    Scene();
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
