#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Label;
class Node;
class Scene;
class Scheduler;
class View;
struct Image;

// Owns the scene on show and runs the frames.
class Director : public Object {
public:
    struct Stats {
        unsigned drawCalls = 0;  // of the last frame
        std::size_t textureBytes = 0;
        // The last `update`, `drawScene` and the freeing of what they let go; game-side time alone while rasterising
        // is off.
        double frameMs = 0;
    };

    static Director* shared() { return singleton<Director>(); }

    // Null until the application has started. Sizes are those of View::shared() either way.
    View* getView() const { return m_view; }
    void setView(View* view) { m_view = view; }
    // In design points.
    Size getWinSize() const;
    // Between design points from the bottom left and from the top left.
    Point convertToUI(const Point& world) const { return {world.x, getWinSize().height - world.y}; }
    Point convertToGL(const Point& ui) const { return convertToUI(ui); }
    Scheduler* getScheduler() const;

    Scene* getRunningScene() const { return m_runningScene; }
    // The scene enters in the next `update`, after the running one has left and been cleaned up.
    void replaceScene(Scene* scene);
    // Takes the running scene off at once.
    void endScene();
    // The platform's own node, which is on stage and drawn over every scene; null for none.
    Node* getOverlay() const { return m_overlay; }
    void setOverlay(Node* overlay);

    // One frame, unless the animation is stopped: `update`, `drawScene`, then the autorelease pools are drained.
    void mainLoop(float dt);
    void update(float dt);
    void drawScene();
    // The next `drawScene` draws nothing and the display keeps the frame before: for a frame that builds a screen
    // whose pictures and glyphs the threads then prepare, so that the frame after draws it whole. A frame after one
    // held is always drawn.
    void holdFrame() { m_holding = m_drawn; }
    bool isHolding() const { return m_holding; }
    // Whether the last `drawScene` drew; the host shows only a frame that was drawn.
    bool wasDrawn() const { return m_drawn; }
    // Draws the scene for real and reads the frame back; given an area of the frame's pixels (from its top left), it
    // paints only what falls there and reads only that.
    Image captureFrame(std::optional<Rect> pixels = std::nullopt);

    // When off, frames still visit every node and count draw calls, but paint nothing. Render textures always paint.
    void setRasterising(bool on);
    bool isRasterising() const { return m_rasterising; }

    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // The time between frames that the host should aim for.
    double getAnimationInterval() const { return m_animationInterval; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    float getDeltaTime() const { return m_deltaTime; }
    unsigned getTotalFrames() const { return m_totalFrames; }

    Stats getStats() const;
    // Shows them in a corner of the window.
    void setDisplayStats(bool display);
    bool isDisplayStats() const { return m_statsDisplay != nullptr; }

    // Drops the frames and textures that nothing shows, and the remembered file paths.
    void purgeCachedData();

private:
    void enterNextScene();
    void drawStats();
    void render(bool rasterise, Image* capture, std::optional<Rect> pixels = std::nullopt);

    View* m_view = nullptr;
    RefPtr<Scene> m_runningScene, m_nextScene;
    RefPtr<Node> m_overlay;
    RefPtr<Label> m_statsDisplay;
    bool m_animating = true, m_rasterising = true, m_holding = false, m_drawn = true;
    double m_animationInterval = 1.0 / 60, m_updateMs = 0, m_drawMs = 0, m_releaseMs = 0;
    float m_deltaTime = 0;
    unsigned m_totalFrames = 0, m_drawCalls = 0;
};

}  // namespace engine
