#pragma once

#include <memory>
#include <ostream>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Support.h"

namespace engine {
class GlWindow;
void PrintTo(const Color3B& color, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
}  // namespace engine

namespace test {

// An offscreen window with an empty scene running; a member of a fixture, or a local. What a test has autoreleased
// stays alive across its frames.
class Stage {
public:
    // The frame's size in pixels; a point is a pixel until a test sets a design resolution.
    explicit Stage(int width = 640, int height = 960);
    ~Stage();

    engine::Scene* scene() const { return engine::Director::shared()->getRunningScene(); }
    template <class T>
    T* add(T* node) {
        scene()->addChild(node);
        return node;
    }
    template <class T>
    T* add(T* node, engine::Point position) {
        node->setPosition(position);
        return add(node);
    }

    // At 60 frames a second on simulated time, waiting for background work before each; nothing is painted.
    void runFrames(int count = 1);
    void run(double seconds);

    // These go through the touch dispatcher, at world points; a frame passes after each event.
    void press(engine::Point at, int finger = 0);
    void moveTo(engine::Point to, int finger = 0);
    void release(engine::Point at, int finger = 0);
    void tap(engine::Point at);
    void tap(const engine::Node* node) { tap(node->worldBoundingBox().center()); }
    // The finger rests before it lifts, so nothing is flung.
    void drag(engine::Point from, engine::Point to);
    void fling(engine::Point from, engine::Point to);

    // These paint the scene as it is now.
    engine::Image capture() const { return engine::Director::shared()->captureFrame(); }
    // At a world point.
    engine::Color3B pixel(float x, float y) const;

private:
    void stroke(engine::Point from, engine::Point to);

    std::unique_ptr<engine::GlWindow> m_window;
};

// Each channel is within 3 of the expected one.
testing::Matcher<engine::Color3B> looksLike(engine::Color3B expected);

// Provides a PNG file of one colour.
void providePicture(const std::string& name, int width, int height, engine::Color4B color = {255, 255, 255, 255});

}  // namespace test
