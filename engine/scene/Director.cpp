/*
 * Runs a frame as scheduler update, scene change, drawing and then the release of what was let go,
 * and times these for the stats. A scene given to `replaceScene` waits in `m_nextScene` until the
 * scheduler has run, so the call does not pull the running scene from under a scheduled callback.
 * `drawScene` and `captureFrame` share `render`, which visits the scene, the overlay and the stats
 * in that order, so that later ones lie on top.
 */
#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/base/FileUtils.h"
#include "engine/base/ReleaseLater.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/widget/TtfLabel.h"

namespace engine {
namespace {

// Of freeing what was let go of in bulk, in each frame.
constexpr double kReleaseLaterMs = 2;

template <class Work>
double millisecondsOf(Work work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own reference, so the node outlives its exit and cleanup even when the caller's member
// has already been overwritten.
void retire(RefPtr<Node> scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

}  // namespace

Size Director::getWinSize() const { return View::shared().getDesignResolutionSize(); }

Scheduler* Director::getScheduler() const { return Scheduler::main(); }

void Director::replaceScene(Scene* scene) { m_nextScene = scene; }

void Director::endScene() {
    retire(m_runningScene);
    m_runningScene.reset();
    m_nextScene.reset();
}

void Director::setOverlay(Node* overlay) {
    retire(std::exchange(m_overlay, overlay));
    if (!overlay) return;
    overlay->onEnter();
    overlay->onEnterTransitionDidFinish();
}

void Director::enterNextScene() {
    // Emptied before the scene enters, so that a `replaceScene` called from `onEnter` is kept for
    // the next update. Asking for the scene already running just clears the request.
    RefPtr<Scene> scene = std::exchange(m_nextScene, nullptr);
    if (!scene || scene == m_runningScene) return;
    retire(m_runningScene);
    m_runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::mainLoop(float dt) {
    if (!m_animating) return;
    update(dt);
    drawScene();
    m_releaseMs = millisecondsOf([] {
        AutoreleasePool::drainAll();
        releaseLaterWithin(kReleaseLaterMs);
    });
}

void Director::update(float dt) {
    m_deltaTime = dt;
    ++m_totalFrames;
    m_updateMs = millisecondsOf([&] {
        getScheduler()->update(dt);
        enterNextScene();
    });
}

void Director::drawScene() {
    // The hold lasts one frame. With `m_drawn` now false, a `holdFrame` before the next draw sets
    // `m_holding` to false, so two frames in a row are not held.
    m_drawn = !std::exchange(m_holding, false);
    m_drawMs = m_drawn ? millisecondsOf([&] { render(m_rasterising, nullptr); }) : 0;
}

Image Director::captureFrame(std::optional<Rect> pixels) {
    Image frame;
    // Paints even while rasterising is off, and leaves `m_drawn` and a pending hold as they were.
    render(true, &frame, pixels);
    for (Color4B& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

void Director::render(bool rasterise, Image* capture, std::optional<Rect> pixels) {
    // Textures still awaiting their pixels must have them before the scene is visited.
    TextureCache::shared()->finishAwaited();
    const View& view = View::shared();
    const Size frameSize = view.getFrameSize();
    Renderer& renderer = Renderer::shared();
    renderer.pushTarget({0, view.getViewport(), getWinSize(), rasterise});
    renderer.clear({0, 0, 0, 1});
    // With a frame 960 high, an area at y 100 and 50 high ends at 150 from the top, so it starts
    // at 810 from the bottom.
    if (pixels) {
        // Upward from the bottom, as GL counts; a pixel to spare on each side keeps rounding inside the scissor.
        pixels->origin.y = frameSize.height - pixels->maxY();
        renderer.setScissor(view.pixelsToWorld(
            {pixels->minX() - 1, pixels->minY() - 1, pixels->size.width + 2, pixels->size.height + 2}));
    }
    unsigned earlierCalls = renderer.drawCallCount();
    // The local reference keeps the scene alive if visiting it leads to `endScene`. The flush
    // comes before the count is read, so that calls still batched are included; the overlay and
    // the stats are drawn after it and stay out of the figure.
    if (RefPtr<Scene> scene = m_runningScene) scene->visit();
    renderer.flush();
    m_drawCalls = renderer.drawCallCount() - earlierCalls;
    if (m_overlay) m_overlay->visit();
    if (m_statsDisplay) drawStats();
    if (capture && pixels) {
        *capture = renderer.readPixels(pixels->size.width, pixels->size.height, pixels->minX(), pixels->minY());
    } else if (capture) {
        *capture = renderer.readPixels(frameSize.width, frameSize.height);
    }
    renderer.popTarget();
}

void Director::setRasterising(bool on) {
    m_rasterising = on;
    TextureCache::shared()->setUploading(on);
}

Director::Stats Director::getStats() const {
    return {m_drawCalls, Texture::totalBytes(), m_updateMs + m_drawMs + m_releaseMs};
}

void Director::setDisplayStats(bool display) {
    m_statsDisplay.reset();
    if (!display) return;
    TtfLabel* label = TtfLabel::create();
    label->enableStroke(kBlack, 2);
    label->setAnchorPoint({});
    m_statsDisplay = label;
}

void Director::drawStats() {
    constexpr unsigned kFramesPerReading = 15;
    // A new reading every 15th frame; the label keeps its text in between. The check on the delta
    // avoids dividing by zero.
    if (m_totalFrames % kFramesPerReading == 0 && m_deltaTime > 0) {
        Stats stats = getStats();
        m_statsDisplay->setString(fmt::format("{:.0f} fps  {:.1f} ms  {} draws  {} MB", 1 / m_deltaTime, stats.frameMs,
                                              stats.drawCalls, stats.textureBytes >> 20));
    }
    m_statsDisplay->visit();
}

void Director::purgeCachedData() {
    // Sprite frames go first: a texture is dropped only when nothing else holds it, so one held by
    // a dropped frame can go in the same call.
    SpriteFrameCache::shared()->removeUnusedSpriteFrames();
    TextureCache::shared()->removeUnusedTextures();
    FileUtils::shared().purgeCachedEntries();
}

}  // namespace engine
