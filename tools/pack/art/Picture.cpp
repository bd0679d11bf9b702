/*
 * Finishes and writes a recipe's picture, and draws the text, icons and light that pictures are
 * built from. Text and symbols become a shape that is fitted to its area and then embossed. Props
 * and emoji are painted on a layer of their own instead, so that outline and shadow can follow
 * whatever was painted. The drawing functions keep nothing between calls and leave their result on
 * the caller's canvas.
 */
#include "tools/pack/art/Picture.h"

namespace art {

// The layers go on first, so that grey, opacity and flip change them too. `opacity` is a
// percentage: 40 becomes a factor of 0.4.
void writePicture(Recipe& recipe, Canvas picture) {
    if (recipe.has("draw")) drawLayers(picture, recipe, recipe.text("draw"));
    if (recipe.flag("grey")) picture.recolor([](Color color) { return color.grey().darker(0.15f); });
    if (recipe.has("opacity")) {
        picture.recolor([opacity = recipe.number("opacity") / 100](Color color) { return color.faded(opacity); });
    }
    if (recipe.flag("flip")) {
        Canvas flipped(picture.width(), picture.height());
        // Maps x to width - x, on a second canvas because the first is still being read.
        flipped.draw(picture, {-1, 0, 0, 1, float(picture.width()), 0});
        picture = flipped;
    }
    recipe.write(recipe.path().ends_with(".jpg") ? picture.jpeg() : picture.png());
}

Canvas canvasFor(const Recipe& recipe, std::optional<engine::Size> fallback) {
    engine::Size size = recipe.size("size", fallback);
    return {int(size.width), int(size.height)};
}

Color colorOf(const Recipe& recipe, const std::string& key, Color fallback) {
    return recipe.has(key) ? parseColor(recipe.text(key)) : fallback;
}

void emboss(Canvas& canvas, const Shape& shape, Color color, float outline) {
    Color edge = color.darker(0.88f);
    canvas.soft(shape.grown(outline).moved({0, outline * 0.7f}), outline * 0.8f, kInk.faded(0.55f));
    canvas.fill(shape.grown(outline), edge);
    // Gold runs into ember at its foot; other colours only deepen.
    Color foot{color.r, color.g * lerp(0.72f, 0.92f, color.b), color.b * lerp(0.45f, 0.88f, color.b), color.a};
    canvas.fill(shape, Paint::vertical(shape.bounds.minY(), shape.bounds.maxY(), {color.lighter(0.65f), color, foot}));
    if (outline >= 2.5f) canvas.bevel(shape, outline * 0.4f, 0.45f);
}

void drawText(Canvas& canvas, const std::string& line, Rect area, float size, Color color, Face face) {
    constexpr float kCapitalHeight = 0.71f;
    float outline = std::clamp(size / 14, 1.4f, 5.5f);
    Shape letters = text(line, size, face);
    // Shrinks a long line but does not enlarge a short one. At size 28 the outline is 2, so an
    // area 200 wide leaves 194, and letters 388 wide are halved while their outline stays 2.
    float fit = std::min(1.f, (area.size.width - 2 * outline - 2) / letters.bounds.size.width);
    letters = letters.moved({-letters.bounds.center().x, size * kCapitalHeight / 2}).scaled(fit);
    emboss(canvas, letters.moved(area.center()), color, outline);
}

void drawIcon(Canvas& canvas, const std::string& icon, Rect area, Color color) {
    float side = std::min(area.size.width, area.size.height), outline = std::clamp(side / 36, 1.f, 4.f);
    if (auto shape = symbol(icon)) {
        emboss(canvas, shape->moved({-50, -50}).scaled(side / 100).moved(area.center()), color, outline * 1.2f);
        return;
    }
    // The margin holds the outline, the shadow's offset and its blur: 1 + 1 + 2 outlines. A side
    // of 72 gives an outline of 2 and a margin of 8.
    Rect reach = inset(area, -std::ceil(4 * outline));
    Canvas layer(int(reach.size.width) + 1, int(reach.size.height) + 1);
    Point corner{std::floor(reach.minX()), std::floor(reach.minY())};
    std::optional<Canvas> painted = prop(icon, color);
    layer.drawFitted(painted ? *painted : emoji(icon), inset({area.origin - corner, area.size}, outline));
    // A common light from above ties emoji of very different colours together.
    layer.cover(Paint::vertical(0, reach.size.height, {kGold.faded(0.12f), kGold.faded(0), rgb(0x201040, 0.3f)}),
                Blend::kAtop);
    layer.addOutline(outline, rgb(0x140c1c));
    layer.addShadow({0, outline}, 2 * outline, kInk.faded(0.5f));
    canvas.draw(layer, corner);
}

void drawRays(Canvas& canvas, Point center, float radius, int count, Color color) {
    Paint rays([=](Point p) {
        p -= center;
        // Counts rays clockwise from straight up; the + 1 keeps the count positive and the + 0.5
        // puts a ray's middle at a fraction of 0.5. Odd rays are shorter, so an odd `count` leaves
        // two long ones side by side at the top.
        float turn = (std::atan2(p.x, -p.y) / (2 * engine::kPi) + 1) * float(count) + 0.5f;
        float reach = radius * (int(turn) % count % 2 ? 0.75f : 1);
        float across = std::abs(turn - std::floor(turn) - 0.5f);
        return color.faded(smoothStep(0.32f, 0.12f, across) * smoothStep(reach, 0, p.length()));
    });
    canvas.fill(circle(center, radius), rays, Blend::kAdd);
    canvas.light(center, radius * 0.7f, color.lighter(0.4f));
}

void drawSpark(Canvas& canvas, Point center, float radius, Color color) {
    canvas.light(center, radius * 0.8f, color);
    canvas.fill(star(center, 4, radius, radius * 0.13f),
                Paint::radial(center, radius, {kWhite.faded(color.a), color.lighter(0.5f), color.faded(0.2f)}));
}

}  // namespace art
