/*
 * Draws the running scene once more into an off-screen canvas of the window's design size and
 * reads the pixels back.
 */
#include "utils/SceneUtil.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widget/RenderTexture.h"

std::optional<engine::Image> SceneUtil::printScreen() {
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    engine::Size size = engine::Director::shared()->getWinSize();
    auto* canvas = scene ? engine::RenderTexture::create(int(size.width), int(size.height)) : nullptr;
    if (!canvas) return std::nullopt;
    // The visit must lie between begin and end to land in the canvas.
    canvas->begin();
    scene->visit();
    canvas->end();
    return canvas->readImage();
}
