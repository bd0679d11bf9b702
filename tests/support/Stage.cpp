/*
 * Gives a test an offscreen window with a running scene, and turns simulated time and touches into
 * frames. The director, the view and the touch dispatcher are shared objects: the constructor sets
 * up the first two, and the destructor puts them back for the next test. Gestures are built from
 * press, moveTo and release, each of which runs a frame, and pixel reads the result from a newly
 * captured image.
 */
#include "tests/support/Stage.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GlWindow.h"
#include "engine/render/View.h"

namespace engine {

// GoogleTest finds these by the argument's namespace, so they must stay in engine to show readable
// values in failures.
void PrintTo(const Color3B& color, std::ostream* out) { *out << fmt::format("#{:06x}", color.hex()); }
void PrintTo(const Point& point, std::ostream* out) { *out << fmt::format("({}, {})", point.x, point.y); }
void PrintTo(const Size& size, std::ostream* out) { *out << fmt::format("{} x {}", size.width, size.height); }

}  // namespace engine

namespace test {

using namespace engine;

Stage::Stage(int width, int height) : m_window(GlWindow::openOffscreen(width, height)) {
    if (!m_window) throw std::runtime_error("no GL context");
    // A design resolution set by an earlier test would otherwise carry over into this one.
    View::shared() = {};
    View::shared().setFrameSize(m_window->getFrameSize());
    Director* director = Director::shared();
    director->setView(&View::shared());
    director->setRasterising(false);
    director->replaceScene(Scene::create());
    director->update(0);
}

Stage::~Stage() {
    // Touches are cancelled while the scene that may be handling them still exists, and the scene
    // ends while the director still has its view.
    TouchDispatcher::shared()->cancelAllTouches();
    Director::shared()->endScene();
    Director::shared()->setView(nullptr);
    View::shared() = {};
}

void Stage::runFrames(int count) {
    for (; count > 0; --count) {
        AutoreleasePool pool;
        // A failed wait leaves this function and drops the remaining frames, but the calling test
        // goes on.
        ASSERT_TRUE(BackgroundWork::waitUntilIdle(60));
        Clock::advance(1.0 / 60);
        Director::shared()->update(1.0f / 60);
        Director::shared()->drawScene();
    }
}

// Rounds to whole frames with at least one: 0.25 seconds give 15, and 0 gives 1.
void Stage::run(double seconds) { runFrames(std::max(1L, std::lround(seconds * 60))); }

void Stage::press(Point at, int finger) {
    TouchDispatcher::shared()->touchBegan(finger, at);
    runFrames();
}

void Stage::moveTo(Point to, int finger) {
    TouchDispatcher::shared()->touchMoved(finger, to);
    runFrames();
}

void Stage::release(Point at, int finger) {
    TouchDispatcher::shared()->touchEnded(finger, at);
    runFrames();
}

void Stage::tap(Point at) {
    press(at);
    release(at);
}

void Stage::stroke(Point from, Point to) {
    constexpr int kSteps = 8;
    press(from);
    // A stroke from x 0 to x 80 moves to 10, 20 and so on up to 80, with a frame after each step.
    for (int step = 1; step <= kSteps; ++step) moveTo(from + (to - from) * (float(step) / kSteps));
}

void Stage::drag(Point from, Point to) {
    stroke(from, to);
    // Twelve frames without movement.
    run(0.2);
    release(to);
}

void Stage::fling(Point from, Point to) {
    stroke(from, to);
    release(to);
}

// Each call captures a whole frame; to check many pixels, call capture once and read from that.
Color3B Stage::pixel(float x, float y) const {
    Image frame = capture();
    Point at = View::shared().worldToFrame({x, y});
    // On an edge between pixels, x takes the higher column and y the lower row: a frame point
    // (100, 860) reads column 100, row 859. A frame y of 0 therefore counts as off the frame.
    int column = std::floor(at.x), row = std::ceil(at.y) - 1;
    if (column < 0 || column >= frame.width || row < 0 || row >= frame.height) throw std::out_of_range("off the frame");
    return frame.at(column, row).rgb();
}

testing::Matcher<Color3B> looksLike(Color3B expected) {
    // Works in int, so the limits can't wrap: channel 0 accepts -3 to 3.
    auto near = [](int channel) { return testing::AllOf(testing::Ge(channel - 3), testing::Le(channel + 3)); };
    return testing::FieldsAre(near(expected.r), near(expected.g), near(expected.b));
}

void providePicture(const std::string& name, int width, int height, Color4B color) {
    provideFile(name, Image(width, height, premultiplied(color.rgb(), color.a)).encodePng());
}

}  // namespace test
