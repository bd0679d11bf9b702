/*
 * Turns a recipe into a hero's pictures. The portrait template writes the still picture alone; the
 * hero template writes it and then two fighter files, which take their names from the recipe's own
 * file.
 */
#include <filesystem>

#include "tools/pack/armature/Fighter.h"
#include "tools/pack/art/Picture.h"

namespace rig {
namespace {

// The game cuts every head and card out of one picture, so the head has its fixed place and size.
constexpr engine::Size kPortraitSize{300, 260};
constexpr Point kPortraitHead{168, 94};
constexpr float kPortraitScale = 0.82f;
constexpr float kHomeScale = 1.45f;

void writePortrait(pack::Recipe& recipe) {
    art::Canvas canvas = art::canvasFor(recipe, kPortraitSize);
    const Picture figure = drawFighter(readLook(recipe), recipe.number("scale", kPortraitScale));
    // With a size of its own the recipe gets the figure centred; otherwise the figure's pivot
    // lands on the fixed head position.
    const Point corner = recipe.has("size") ? canvas.center() - figure.canvas.center() : kPortraitHead - figure.pivot;
    // Whole pixels keep the figure from being blurred by resampling.
    canvas.draw(figure.canvas, Point(std::round(corner.x), std::round(corner.y)));
    art::writePicture(recipe, std::move(canvas));
}

void writeHero(pack::Recipe& recipe) {
    writePortrait(recipe);
    const std::string name = std::filesystem::path(recipe.path()).filename();
    auto writeFighter = [&](const std::string& path, float scale) {
        recipe.write(path, fighterFile(readLook(recipe), path, scale));
    };
    writeFighter("battle/unit/" + name, 1);
    // The recipe's "scale" changes the portrait only; both fighter files have fixed scales.
    writeFighter("warrior/" + name, kHomeScale);
}

const pack::Template kPortrait{"portrait", writePortrait};
const pack::Template kHero{"hero", writeHero};

}  // namespace
}  // namespace rig
