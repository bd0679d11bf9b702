/*
 * Paints push buttons and round medallions from a recipe. Both choose a state, size a canvas, let
 * drawFace() lay down the body, and add the optional icon and text. The state acts twice: its sink
 * moves the layout before painting, and its tone recolours the finished picture, so icon and text
 * change along with the face.
 */
#include "tools/pack/art/Picture.h"

namespace art {
namespace {

struct State {
    const char* name;
    float sink;
    Color (*tone)(Color);
};

// In the grey state the slate takes the pixel's own alpha, so clear surroundings do not turn into
// a visible block.
constexpr State kStates[] = {
    {"n", 0, [](Color color) { return color; }},
    {"h", 2, [](Color color) { return color.darker(0.2f); }},
    {"d", 0, [](Color color) { return color.grey().mixed(kSlate.faded(color.a), 0.4f); }},
};

// Layers go from back to front: shadow, ink outline, metal edge, dark groove, face, inner glow and
// gloss. The face is the body shrunk by 2.5 or 3.2, and that difference is the width of the metal
// ring.
void drawFace(Canvas& canvas, Rect area, float radius, Color color, Color edge) {
    Shape body = box(area, radius), face = body.grown(area.size.height < 60 ? -2.5f : -3.2f);
    canvas.soft(body.moved({0, 2}), 2.5f, kBlack.faded(0.65f));
    canvas.fill(body.grown(1.2f), kInk);
    canvas.fill(body, metal(edge, area));
    canvas.fill(face.grown(0.8f), color.darker(0.75f));
    canvas.fill(face, Paint::vertical(area.minY(), area.maxY(),
                                      {color.lighter(0.22f), color, color.darker(0.22f), color.darker(0.4f)}));
    canvas.innerGlow(face, 7, color.lighter(0.3f).faded(0.45f));
    // The gloss stops just short of the middle, where its gradient has almost faded out, so no
    // hard line shows.
    canvas.fill(face.grown(-2) & box({area.origin, {area.size.width, area.size.height * 0.48f}}),
                Paint::vertical(area.minY(), area.center().y, {kWhite.faded(0.24f), kWhite.faded(0.03f)}));
}

Canvas button(const Recipe& recipe) {
    const State& state = choose(recipe, "state", kStates);
    Canvas canvas = canvasFor(recipe, {{200, 68}});
    Rect area = inset(canvas.bounds(), 3);
    // At 68 high the resting body runs from 3 to 64; with a sink of 2 it runs from 5 to 65, so it
    // looks pressed flatter as well as lower.
    area = {area.minX(), area.minY() + state.sink, area.size.width, area.size.height - 1 - state.sink / 2};
    float height = area.size.height;
    drawFace(canvas, area, std::min(height / 4, 15.f), colorOf(recipe, "color", kEmber),
             colorOf(recipe, "edge", kGold));

    Rect content = inset(area, height * 0.18f);
    if (recipe.has("icon")) {
        // Beside text the icon gets a square at the left end; alone it may use the full width.
        float room = recipe.has("text") ? content.size.height : content.size.width;
        drawIcon(canvas, recipe.text("icon"), {content.origin, {room, content.size.height}});
        content.origin.x += room, content.size.width -= room;
    }
    if (recipe.has("text"))
        drawText(canvas, recipe.text("text"), content, recipe.number("font", height * 0.42f), kParchment);
    canvas.recolor(state.tone);
    return canvas;
}

// A medallion with an icon, and a name across its foot.
Canvas roundButton(const Recipe& recipe) {
    const State& state = choose(recipe, "state", kStates);
    Canvas canvas = canvasFor(recipe, {{88, 88}});
    auto [width, height] = canvas.bounds().size;
    float font = recipe.number("font", std::clamp(height * 0.2f, 15.f, 24.f));
    // The 8 leaves 3 above the disc and 5 below for its shadow. With text, 0.6 of the font size is
    // also kept free, so the name overlaps the foot and hangs below it.
    float side = std::min(width, height - (recipe.has("text") ? font * 0.6f : 0)) - 8 - state.sink;
    Rect area{(width - side) / 2, 3 + state.sink, side, side};
    // Painted before the face, which covers all but the halo around it.
    if (recipe.flag("lit")) canvas.soft(box(area, side), 5, kGold);
    drawFace(canvas, area, side, colorOf(recipe, "color", rgb(0x35466e)), colorOf(recipe, "edge", kGold));
    if (recipe.has("icon"))
        drawIcon(canvas, recipe.text("icon"), inset(area, side * (symbol(recipe.text("icon")) ? 0.22f : 0.16f)));
    if (recipe.has("text"))
        drawText(canvas, recipe.text("text"), {0, height - font * 1.5f, width, font * 1.4f}, font, kParchment);
    canvas.recolor(state.tone);
    return canvas;
}

const pack::Template kTemplates[] = {{"button", picture<button>}, {"round", picture<roundButton>}};

}  // namespace
}  // namespace art
