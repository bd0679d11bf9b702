/*
 * Sizes a scene to the window and makes its centre the pivot.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared()->getWinSize());
}

}  // namespace engine
