/*
 * Measures what a frame costs when everything in a large scene changes. Each benchmark builds its
 * scene and hands it to `runFrames` with a function that alters it; `runFrames` opens an offscreen
 * window, gives the scene to the director and times one change and one main loop per iteration.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"

using namespace engine;

namespace {

// Times the game's side of a frame of that scene: `change`, the schedulers, the visit and the batching.
template <class Change>
void runFrames(benchmark::State& state, Scene* scene, Change change) {
    auto window = GlWindow::openOffscreen(640, 960);
    if (!window) return state.SkipWithError("no GL context");
    Director* director = Director::shared();
    director->setRasterising(false);
    director->replaceScene(scene);
    // One frame runs before the timing starts, so the work of the scene's first frame is not
    // counted.
    director->mainLoop(0);
    int frame = 0;
    for (auto _ : state) {
        change(++frame);
        director->mainLoop(1.0f / 60);
    }
    state.counters["drawCalls"] = director->getStats().drawCalls;
    director->endScene();
}

// Every sprite moves and turns in every frame.
void MovingSprites(benchmark::State& state) {
    Scene* scene = Scene::create();
    Texture* texture = Texture::create(Image(32, 32, {255, 255, 255, 255}));
    for (int i = 0; i < state.range(0); ++i) scene->addChild(Sprite::createWithTexture(texture));
    // `step` is a copy that grows from sprite to sprite, so each has its own place: in frame 1 the
    // first sprite takes step 2 and the next step 3. At step 700 a sprite stands at 60,700, turned
    // by 340 degrees.
    runFrames(state, scene, [scene](int step) {
        for (Node* sprite : scene->getChildren()) {
            ++step;
            sprite->setPosition(step % 640, step % 960);
            sprite->setRotation(step % 360);
        }
    });
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

// Every outlined label gets a new text in every frame.
void ChangingLabels(benchmark::State& state) {
    Scene* scene = Scene::create();
    ArrayOf<TtfLabel> labels;
    for (int i = 0; i < state.range(0); ++i) {
        labels.add(TtfLabel::create());
        labels.back()->enableStroke(kBlack, 2);
        scene->addChild(labels.back());
    }
    runFrames(state, scene, [&](int step) {
        // Frame 1 writes the numbers 2 to 101 and frame 2 writes 3 to 102. Each label's text
        // changes, though all but one of the texts were on a neighbouring label the frame before.
        for (TtfLabel* label : labels) label->setString(fmt::format("Ends in {} seconds", ++step));
    });
}
BENCHMARK(ChangingLabels)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
