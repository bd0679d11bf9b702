#pragma once

#include <optional>
#include <span>

#include "tools/pack/Recipe.h"
#include "tools/pack/art/Palette.h"
#include "tools/pack/art/Type.h"

// What the picture templates share.
namespace art {

using pack::Recipe;

// Applies the arguments that every picture takes, then writes it in the format that its path names.
void writePicture(Recipe& recipe, Canvas picture);

// For `pack::Template kGlow{"glow", picture<glow>}`.
template <Canvas (*paint)(const Recipe&)>
void picture(Recipe& recipe) {
    writePicture(recipe, paint(recipe));
}

// An empty canvas of the recipe's `size`.
Canvas canvasFor(const Recipe& recipe, std::optional<engine::Size> fallback = {});
Color colorOf(const Recipe& recipe, const std::string& key, Color fallback);

// The row of a table that the argument names; the first one when it is not given.
template <class Row, std::size_t kCount>
const Row& choose(const Recipe& recipe, const std::string& key, const Row (&rows)[kCount]) {
    std::string wanted = recipe.text(key, rows[0].name), names;
    for (const Row& row : rows) {
        if (wanted == row.name) return row;
        names += fmt::format(" {}", row.name);
    }
    recipe.fail(fmt::format("{}: \"{}\" is none of{}", key, wanted, names));
}

// Letters or a symbol in the house style: a gradient, a dark outline and a shadow.
void emboss(Canvas& canvas, const Shape& shape, Color color, float outline);
// One embossed line, made smaller where it would not fit the area.
void drawText(Canvas& canvas, const std::string& line, Rect area, float size, Color color, Face face = Face::kSans);
// An emoji, symbol or prop, outlined, filling the area. An emoji keeps its own colours.
void drawIcon(Canvas& canvas, const std::string& icon, Rect area, Color color = kParchment);
void drawRays(Canvas& canvas, Point center, float radius, int count, Color color);
void drawSpark(Canvas& canvas, Point center, float radius, Color color);
// Paints the layers of a `draw` argument.
void drawLayers(Canvas& canvas, const Recipe& recipe, const std::string& layers);

// A symbol in the square from (0, 0) to (100, 100); nothing for an unknown name.
std::optional<Shape> symbol(const std::string& name);
// Paints what a table of painters names, each designed in a square of that side, cropped to what it painted; nothing
// for a name that the table lacks.
using Painter = void (*)(Canvas&, Color);
std::optional<Canvas> paintNamed(std::span<const std::pair<const char*, Painter>> painters, const std::string& name,
                                 Color color, int side);
// A thing that no emoji shows, painted in that colour; nothing for an unknown name.
std::optional<Canvas> prop(const std::string& name, Color color);
// A place or being of the Vale that a screen shows large (`prop` finds these too).
std::optional<Canvas> landmark(const std::string& name, Color color);

}  // namespace art
