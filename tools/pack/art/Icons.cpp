// Icons and lights.
#include "tools/pack/art/Noise.h"
#include "tools/pack/art/Picture.h"

namespace art {
namespace {

// Keeps the picture's light and shade but gives it the colour.
void dye(Canvas& canvas, Color color) {
    // Brightness 0.55 maps to the plain colour. Half of that darkens it by 0.5, and full white
    // lightens it by 0.765. Fading to the pixel's own alpha keeps the silhouette, and the 0.85
    // lets a little of the original colour through.
    canvas.recolor([=](Color own) {
        float light = own.luminance();
        Color dyed = light < 0.55f ? color.darker(1 - light / 0.55f) : color.lighter((light - 0.55f) * 1.7f);
        return own.mixed(dyed.faded(own.a), 0.85f);
    });
}

void drawTile(Canvas& canvas, Color color, std::uint32_t seed) {
    // The longer side sets the scale, so the gradient and rays also suit a canvas that is not
    // square.
    float side = float(std::max(canvas.width(), canvas.height()));
    canvas.cover(
        Paint::radial(canvas.center(), side * 0.72f, {color.darker(0.15f), color.darker(0.55f), color.darker(0.82f)})
            .grained(0.16f, side / 5));
    drawRays(canvas, canvas.center(), side * 0.7f, 14, color.faded(0.3f));
    // The sparks depend only on the seed, so the same tile comes out the same on each run.
    Dice dice(seed);
    for (int i = 0; i < 5; ++i) {
        // At 0.36 to 0.48 of the side from the centre, the sparks stay near the rim and clear of
        // the subject.
        Point place = polar(canvas.center(), dice.between(0, 360), side * dice.between(0.36f, 0.48f));
        drawSpark(canvas, place, side * dice.between(0.025f, 0.06f), color.lighter(0.5f).faded(0.8f));
    }
}

// An emoji or symbol, free-standing or on a `tile` of some colour, with a smaller `badge` in its corner.
Canvas icon(const Recipe& recipe) {
    // The subject gets a canvas of its own, copied while still blank, so that dyeing it leaves the
    // tile and glow alone.
    Canvas canvas = canvasFor(recipe, {{64, 64}}), subject = canvas;
    auto [width, height] = canvas.bounds().size;
    float side = std::min(width, height);
    bool tiled = recipe.has("tile"), framed = recipe.has("frame");
    if (tiled) drawTile(canvas, colorOf(recipe, "tile", {}), seedOf(recipe.path()));
    if (recipe.has("glow")) canvas.light(canvas.center(), side / 2, colorOf(recipe, "glow", {}));
    // A background or frame needs more air around the subject: at 64 the margin is about 9 instead
    // of 4.
    float margin = side * (tiled || framed || recipe.has("glow") ? 0.14f : 0.06f);
    drawIcon(subject, recipe.text("icon"), inset(canvas.bounds(), margin), colorOf(recipe, "color", kGold));
    if (recipe.has("dye")) dye(subject, colorOf(recipe, "dye", {}));
    canvas.draw(subject, Point());
    if (recipe.has("badge")) {
        // Sits in the lower right corner with a gap of 0.08 of the side, and is drawn after the
        // dye, so it keeps its own colours.
        drawIcon(canvas, recipe.text("badge"),
                 {width - side * 0.45f, height - side * 0.45f, side * 0.37f, side * 0.37f}, kGold);
    }
    // Across the subject's lower half, clear of the corner where a frame shows the count.
    if (recipe.has("text")) {
        drawText(canvas, recipe.text("text"), {side * 0.06f, height * 0.5f, width - side * 0.12f, side * 0.24f},
                 side * 0.2f, kParchment);
    }
    if (framed) {
        // A side of 64 gives about 2.5; the limits apply below 52 and above 130.
        float rim = std::clamp(side / 26, 2.f, 5.f);
        // The inset is half the ink's width of rim + 2, so the ink just reaches the canvas edge.
        Shape border = box(inset(canvas.bounds(), rim / 2 + 1), recipe.flag("round") ? side : side / 8);
        // Clipping has to come before the two strokes, or it would cut away their outer halves.
        canvas.clip(border);
        canvas.fill(border.outline(rim + 2), kInk);
        canvas.fill(border.outline(rim), metal(colorOf(recipe, "frame", {}), canvas.bounds()));
    }
    return canvas;
}

Canvas glow(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{128, 128}});
    Color color = colorOf(recipe, "color", kGold);
    Point middle = canvas.center();
    canvas.cover(Paint([=](Point p) {
        // Each axis is measured in half sides, so the glow becomes an ellipse on an oblong canvas
        // and reaches 0 at the edges. Halfway out `near` is 0.5 and the alpha about 0.18, while
        // the centre is lightened most.
        float near = smoothStep(1, 0, Point(p.x / middle.x - 1, p.y / middle.y - 1).length());
        return color.lighter(near * near * color.luminance()).faded(near * std::sqrt(near));
    }));
    return canvas;
}

Canvas rays(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{400, 400}});
    // The shorter half side is the radius, so the rays fit inside, and a count below 2 is raised
    // to 2.
    drawRays(canvas, canvas.center(), std::min(canvas.center().x, canvas.center().y),
             std::max(2, recipe.integer("count", 16)), colorOf(recipe, "color", kGold));
    return canvas;
}

Canvas spark(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{48, 48}});
    drawSpark(canvas, canvas.center(), std::min(canvas.center().x, canvas.center().y), colorOf(recipe, "color", kGold));
    return canvas;
}

// The window that a picture of this size is seen through, centred `at` a share of it from the bottom left.
Canvas mask(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe);
    engine::Size at = recipe.size("at", {{0.5f, 0.5f}}), window = recipe.size("window");
    // The recipe counts height from the bottom but the canvas from the top: 0.25 on a height of
    // 400 lands at y 300.
    Point middle{at.width * float(canvas.width()), (1 - at.height) * float(canvas.height())};
    float softness = recipe.number("soft", 0);
    // A soft edge spreads to both sides of the outline, so the box is shrunk by `softness` first.
    // The fade then ends at the window's border and is full twice that far inside.
    canvas.soft(box({middle - window.center(), window}, recipe.number("r", window.width / 9)).grown(-softness),
                softness, kWhite);
    return canvas;
}

const pack::Template kTemplates[] = {{"mask", picture<mask>},
                                     {"icon", picture<icon>},
                                     {"glow", picture<glow>},
                                     {"rays", picture<rays>},
                                     {"spark", picture<spark>}};

}  // namespace
}  // namespace art
