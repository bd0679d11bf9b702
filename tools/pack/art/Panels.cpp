// Backgrounds. Their corners lie within the outer thirds, so each also works as a nine-slice.
#include "tools/pack/art/Picture.h"

namespace art {
namespace {

// The rim of a shape, lying wholly inside its edge: the shape less a copy shrunk by `width`.
Shape band(const Shape& shape, float width) { return shape - shape.grown(-width); }

// Draws the top left corner's ornament into all four corners.
void ornament(Canvas& canvas, const Shape& topLeft, Color color) {
    Point middle = canvas.center();
    Shape topRight = topLeft.mirrored(middle.x);
    // Turning by 180 degrees takes the top left to the bottom right and the top right to the
    // bottom left. Each corner is then painted afresh, so its metal is light at the top in all
    // four places.
    for (const Shape& corner : {topLeft, topRight, topLeft.rotated(180, middle), topRight.rotated(180, middle)}) {
        canvas.fill(corner.grown(1.2f), kInk.faded(0.85f));
        canvas.fill(corner, metal(color, corner.bounds));
        canvas.bevel(corner, 1.5f);
    }
}

void popup(Canvas& canvas, Color color, Color edge) {
    // The 6 pixels left free around the body hold the soft shadow and the ink rim.
    Rect area = inset(canvas.bounds(), 6);
    Shape body = box(area, 14);
    canvas.soft(body.moved({0, 1}), 5, kBlack.faded(0.8f));
    canvas.fill(body.grown(1.5f), kInk);
    canvas.fill(body, Paint::vertical(area.minY(), area.maxY(),
                                      {color.lighter(0.04f), color, color.darker(0.3f), color.darker(0.35f)}));
    canvas.innerGlow(body, 30, kInk.faded(0.7f));
    canvas.fill(band(body, 4), shaded(edge.darker(0.2f), area));
    canvas.bevel(band(body, 4), 1.5f);
    canvas.fill(band(body.grown(-10), 1), edge.faded(0.3f));
    // The arms end 54 pixels from the corner. At the default side of 192 a third is 64, so the
    // ornament stays clear of the parts that a nine-slice stretches.
    Shape arms = capsule({12, 8}, {54, 8}, 4.5f, 2) | capsule({8, 12}, {8, 54}, 4.5f, 2);
    Shape curls = curve({36, 10}, {30, 24}, {20, 20}, 1, 2.2f) | curve({10, 36}, {24, 30}, {20, 20}, 1, 2.2f);
    ornament(canvas, arms.blended(star({14, 14}, 4, 16, 9.5f).rotated(45, {14, 14}), 4) | curls, edge);
    // Comes after the gold ornament, as it sits on the middle of its star.
    ornament(canvas, circle({14, 14}, 4), kEmber);
}

void plain(Canvas& canvas, Color color, Color edge) {
    Shape body = box(inset(canvas.bounds(), 1), 12);
    canvas.fill(body.grown(1), kInk.faded(0.7f));
    canvas.fill(body, color);
    canvas.innerGlow(body, 14, kInk.faded(0.35f));
    canvas.fill(band(body, 1.5f), edge);
}

void cell(Canvas& canvas, Color color, Color edge) {
    Rect area = inset(canvas.bounds(), 3);
    Shape body = box(area, 11);
    canvas.soft(body.moved({0, 1}), 2, kBlack.faded(0.7f));
    canvas.fill(body.grown(1), kInk);
    canvas.fill(body, Paint::vertical(area.minY(), area.maxY(),
                                      {color.lighter(0.06f), color, color.darker(0.2f), color.darker(0.26f)}));
    canvas.innerGlow(body, 9, edge.faded(0.25f));
    canvas.fill(band(body, 1.6f), shaded(edge, area, 0.4f));
}

// Listed as the kind `inset`; in the code that name is the function that shrinks a rectangle.
void sunken(Canvas& canvas, Color color, Color edge) {
    Shape body = box(inset(canvas.bounds(), 1), 9);
    canvas.fill(body, color);
    canvas.innerGlow(body, 8, kBlack.faded(0.55f));
    canvas.fill(band(body, 1.2f), Paint::vertical(0, float(canvas.height()), {edge.faded(0.4f), edge}));
}

// Also called by `bar` for its track. The radius of 999 is far beyond the panel's size and stands
// for fully round ends.
void pill(Canvas& canvas, Color color, Color edge) {
    Shape body = box(inset(canvas.bounds(), 1), 999);
    canvas.fill(body, shaded(color, body.bounds, 0.15f));
    canvas.fill(band(body, 1.5f), edge);
}

void paper(Canvas& canvas, Color color, Color edge) {
    // Inset by 4 and grown by 1, the paper's edge lies 3 pixels inside the canvas, which leaves
    // space for the shadow.
    Shape body = chamfer(inset(canvas.bounds(), 4), 6).grown(1);
    canvas.soft(body.moved({0, 1}), 2, kBlack.faded(0.7f));
    canvas.fill(body, color);
    canvas.innerGlow(body, 22, edge.faded(0.5f));
    canvas.fill(band(body, 2), edge.darker(0.4f));
    canvas.fill(band(body.grown(-7), 1), edge.faded(0.6f));
}

// From edge to edge of the screen, with a rule above and below.
void strip(Canvas& canvas, Color color, Color edge) {
    auto [width, height] = canvas.bounds().size;
    canvas.cover(Paint::vertical(0, height, {color.lighter(0.05f), color.darker(0.2f), color.darker(0.45f)}));
    for (float y : {0.f, height - 4}) {
        // The rules start 2 pixels before the canvas and end 2 after it, so their ends are cut off
        // and do not show when strips meet.
        canvas.fill(box({-2, y, width + 4, 4}), kInk);
        canvas.fill(box({-2, y + 1, width + 4, 2}), shaded(edge, {0, y + 1, width, 2}));
    }
}

// A strip that fades out to both sides.
void fade(Canvas& canvas, Color color, Color edge) {
    auto [width, height] = canvas.bounds().size;
    canvas.cover(color);
    for (float y : {0.f, height - 1.5f}) canvas.fill(box({0, y, width, 1.5f}), edge);
    // Under kErase the paint's opacity is what is removed, not its colour. The four stops lie at
    // 0, 1/3, 2/3 and 1, so the middle third is kept whole and the sides fade to nothing. It must
    // come last to take the two rules along.
    Color gone = kBlack, kept = kBlack.faded(0);
    canvas.cover(Paint::linear({0, 0}, {width, 0}, {gone, kept, kept, gone}), Blend::kErase);
}

// What a `kind` stands for: its painter, the side of its default square and the colours used where
// the recipe gives none.
struct PanelKind {
    const char* name;
    void (*paint)(Canvas&, Color, Color);
    float side;
    Color color, edge;
};

constexpr PanelKind kPanelKinds[] = {
    {"plain", plain, 72, kNight.faded(0.88f), kSteel.faded(0.7f)},
    {"popup", popup, 192, kSlate, kGold},
    {"cell", cell, 72, rgb(0x2d3b5c), kSteel},
    {"inset", sunken, 48, kInk.faded(0.62f), kSteel.faded(0.7f)},
    {"pill", pill, 36, kInk.faded(0.75f), kSteel.faded(0.8f)},
    {"paper", paper, 96, rgb(0xf0e0b8), rgb(0xa87840)},
    {"strip", strip, 72, kSlate, kGold.darker(0.25f)},
    {"fade", fade, 72, kInk.faded(0.75f), kGold.faded(0.7f)},
};

Canvas panel(const Recipe& recipe) {
    const PanelKind& kind = choose(recipe, "kind", kPanelKinds);
    Canvas canvas = canvasFor(recipe, {{kind.side, kind.side}});
    kind.paint(canvas, colorOf(recipe, "color", kind.color), colorOf(recipe, "edge", kind.edge));
    if (recipe.has("text")) {
        // The default font follows the height up to a limit of 30: a panel 36 high gets about 20,
        // one 72 high gets 30.
        drawText(canvas, recipe.text("text"), inset(canvas.bounds(), 4),
                 recipe.number("font", std::min(30.f, float(canvas.height()) * 0.56f)), kParchment);
    }
    return canvas;
}

// The fill of a progress bar or, with `track`, the groove of the same size that it lies in.
Canvas bar(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{240, 24}});
    if (recipe.flag("track")) {
        // For a track `color` sets the edge, while the groove itself stays ink.
        pill(canvas, kInk.faded(0.9f), colorOf(recipe, "color", kSteel));
        return canvas;
    }
    // Thin bars give up less to the margin, so that some fill remains.
    Rect area = inset(canvas.bounds(), canvas.height() < 16 ? 2 : 3);
    Color color = colorOf(recipe, "color", kEmber);
    canvas.fill(box(area, 999), shaded(color, area, 0.4f));
    // A pale gloss along the upper part: on a bar 24 high the fill is 18 high and the gloss about
    // 6.5.
    canvas.fill(box({area.minX() + 3, area.minY() + 1, area.size.width - 6, area.size.height * 0.36f}, 999),
                kWhite.faded(0.25f));
    return canvas;
}

Canvas tab(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{118, 55}});
    auto [width, height] = canvas.bounds().size;
    bool selected = recipe.flag("selected");
    // An unselected tab starts 4 pixels lower, so the selected one stands out above its
    // neighbours.
    float top = selected ? 2 : 6;
    // The body runs on past the bottom of the canvas, which cuts off its lower corners and border
    // and leaves the tab open below.
    Shape body = box({2, top, width - 4, height + 20}, 13);
    // Shading spans the visible part alone; over the whole body its darkest shade would fall below
    // the canvas.
    Rect area{0, top, width, height - top};
    canvas.fill(body.grown(1.5f), kInk);
    canvas.fill(body, shaded(selected ? rgb(0xb8501a) : kSlate, area, selected ? 0.35f : 0.15f));
    if (selected) canvas.innerGlow(body, 10, kEmber.faded(0.8f));
    canvas.fill(band(body, selected ? 2.5f : 1.5f), shaded(selected ? kGold : kSteel, area));
    return canvas;
}

Canvas ribbon(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{420, 72}});
    auto [w, h] = canvas.bounds().size;
    Color color = colorOf(recipe, "color", rgb(0xb03c1c));
    // An end of the ribbon with a notch cut into its outer side. It reaches in to x = h, beyond
    // the front's start at 0.55 h, so the front hides its inner end.
    Shape tail = polygon({{3, h * 0.26f}, {h, h * 0.26f}, {h, h - 5}, {3, h - 5}, {h * 0.26f, h * 0.6f}});
    for (const Shape& side : {tail, tail.mirrored(w / 2)}) {
        canvas.fill(side, shaded(color.darker(0.38f), side.bounds, 0.25f));
        canvas.fill(band(side, 1.5f), kGold.darker(0.35f));
    }
    Shape front = box({h * 0.55f, 3, w - h * 1.1f, h * 0.78f}, 5);
    // kAtop confines the shadow to what is already painted, so it falls on the tails and not on
    // the empty ground.
    canvas.soft(front.moved({0, 3}), 5, kInk.faded(0.7f), Blend::kAtop);
    canvas.fill(front, shaded(color, front.bounds, 0.3f));
    canvas.innerGlow(front, 12, color.darker(0.6f).faded(0.6f));
    canvas.fill(band(front, 2.5f), metal(kGold, front.bounds));
    // Outline and shadow follow everything painted so far. They must come after the front, to ring
    // the ribbon as a whole, and before the text, which would otherwise be ringed too.
    canvas.addOutline(1.2f, kInk);
    canvas.addShadow({0, 2}, 2, kBlack.faded(0.5f));
    if (recipe.has("text")) {
        drawText(canvas, recipe.text("text"), inset(front.bounds, 8), h * 0.42f, kParchment, Face::kSerif);
    }
    return canvas;
}

Canvas divider(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{480, 14}});
    Color color = colorOf(recipe, "color", kGold);
    Point middle = canvas.center();
    // Full colour in the middle, fading to nothing at both ends.
    canvas.fill(box({0, middle.y - 1, 2 * middle.x, 2}), Paint::radial(middle, middle.x, {color, color.faded(0)}));
    // Below 8 pixels there is no room for the star. At 14 its long points reach 6 from the middle
    // and its inner ones about 3.9.
    if (canvas.height() >= 8) emboss(canvas, star(middle, 4, middle.y - 1, middle.y * 0.55f), color, 1);
    return canvas;
}

// A border for icons, in white for the game to tint with a grade's colour. `filled` adds the backdrop.
Canvas frame(const Recipe& recipe) {
    Canvas canvas = canvasFor(recipe, {{108, 108}});
    Color color = colorOf(recipe, "color", kWhite);
    Rect area = inset(canvas.bounds(), 1.5f);
    // At the default 108 the side is 105 and the border about 4.8 wide; the limits keep small
    // frames visible and large ones slim.
    float side = std::min(area.size.width, area.size.height), width = std::clamp(side / 22, 2.5f, 5.f);
    bool round = recipe.flag("round");
    Shape body = box(area, round ? side : std::min(side / 8, 14.f));
    if (recipe.flag("filled")) {
        // A square's corner is about 0.71 of its side from the centre, so the darkest shade
        // arrives just there.
        canvas.fill(body, Paint::radial(area.center(), std::max(area.size.width, area.size.height) * 0.7f,
                                        {color.darker(0.25f), color.darker(0.55f), color.darker(0.8f)}));
    }
    canvas.innerGlow(body, width * 3.5f, color.faded(0.55f));
    // The ink is wider than the border painted over it and shows as a line of 1.2 pixels outside
    // and 1 inside.
    canvas.fill(band(body.grown(1.2f), width + 2.2f), kInk);
    canvas.fill(band(body, width), shaded(color, area, 0.3f));
    canvas.bevel(band(body, width), 1.5f, 0.45f);
    // The triangle starts at the canvas corner; cutting it with the body gives it the frame's
    // rounded edge.
    if (!round) ornament(canvas, (polygon({{0, 0}, {width * 4.6f, 0}, {0, width * 4.6f}}) & body), color);
    return canvas;
}

const pack::Template kTemplates[] = {{"panel", picture<panel>},     {"bar", picture<bar>},
                                     {"tab", picture<tab>},         {"ribbon", picture<ribbon>},
                                     {"divider", picture<divider>}, {"frame", picture<frame>}};

}  // namespace
}  // namespace art
