/*
 * Paints the pictures that layers are made of and lists the kinds with their defaults. Most
 * painters receive a Sheet, a canvas with the layer's area in its middle, and finish through
 * shining for hard glowing shapes, haze for soft light given as a formula, or plate for framed
 * boxes. onSheet fits such a painter to the table; caption and icon take the layer itself, as they
 * need its subject. parseLayer looks the kinds up through layerKind.
 */
#include "tools/pack/armature/Layer.h"
#include "tools/pack/art/Noise.h"
#include "tools/pack/art/Picture.h"

namespace rig {
namespace {

using namespace art;

// In pixels. A Sheet leaves twice this on each side, the room that blurs, shadows and tails have
// before the canvas cuts them off.
constexpr float kHalo = 10;

// The layer's area, on a canvas with room for a halo.
struct Sheet {
    // A layer of 200 by 200 gets a canvas of 240 by 240, with the area from 20 to 220 and a radius
    // of 100. For a swarm the size is that of one piece.
    explicit Sheet(const Layer& layer)
        : canvas(int(layer.pictureSize().width + 4 * kHalo), int(layer.pictureSize().height + 4 * kHalo)),
          area(inset(canvas.bounds(), 2 * kHalo)),
          center(area.center()),
          radius(area.size.width / 2),
          color(layer.color) {}

    // From -1 to 1 across the area.
    Point at(float x, float y) const { return center + Point(x * radius, y * area.size.height / 2); }

    // White-hot inside, with a halo of the colour.
    Canvas shining(const Shape& shape, float halo = kHalo) {
        // Painted from the outside in: a blurred halo, the solid body, then a near-white core
        // shrunk by a quarter of the halo. A thin shape has little or nothing left for the core.
        canvas.soft(shape.grown(halo / 4), halo, color.faded(0.75f));
        canvas.fill(shape, color.lighter(0.45f));
        canvas.soft(shape.grown(-halo / 4), halo / 5, color.lighter(0.92f));
        return canvas;
    }

    // The opacity is a function of the place, given from -1 to 1 across the area.
    template <class Opacity>
    Canvas haze(Opacity opacity) {
        // The formula may leave the range from 0 to 1, as it is clamped here. The cube keeps the
        // whitening to the densest parts: a strength of 0.5 lightens the colour by about 0.09, a
        // strength of 1 by 0.7.
        canvas.fill(box(area), Paint([&](Point p) {
                        const float strength =
                            clamp01(opacity(Point((p.x - center.x) / radius, (p.y - center.y) * 2 / area.size.height)));
                        return color.lighter(0.7f * std::pow(strength, 3.f)).faded(strength);
                    }));
        return canvas;
    }

    // The members are initialised in this order, each from those before it: the area from the
    // canvas, the centre and radius from the area. Reordering them would read values not yet set.
    Canvas canvas;
    Rect area;
    Point center;
    float radius;
    Color color;
};

Canvas glow(Sheet s) {
    // Falls to 0 at a distance of 1, the ellipse that touches the area's edges, so no corner of
    // the canvas shows.
    return s.haze([](Point p) { return std::pow(smoothStep(1, 0, p.length()), 1.4f); });
}

Canvas rays(Sheet s) {
    return s.haze([](Point p) {
        // Twelve waves to the full turn make twelve spokes. Near the centre they would crowd
        // together, so the next line starts with an even light and brings them in between 0.05 and
        // 0.35 of the radius.
        const float spoke = smoothStep(-0.3f, 0.6f, std::cos(12 * std::atan2(p.x, p.y)));
        return smoothStep(1, 0.05f, p.length()) * lerp(0.8f, spoke * 0.8f, smoothStep(0.05f, 0.35f, p.length()));
    });
}

Canvas pillar(Sheet s) {
    return s.haze([](Point p) {
        // Brightens from the top down to the middle of the lower half, then fades over the last
        // stretch so the foot has no hard edge.
        return smoothStep(1, 0, std::abs(p.x)) * smoothStep(-1, 0.5f, p.y) * smoothStep(1, 0.85f, p.y);
    });
}

Canvas smoke(Sheet s) {
    return s.haze([](Point p) {
        // The noise is read from a fixed place, so the cloud looks the same at each run and at any
        // size.
        return 0.7f * smoothStep(1, 0.2f, p.length()) * (0.7f + 0.5f * noise(p * 1.5f + Point(9, 9), 3));
    });
}

Canvas flare(Sheet s) {
    // One tapering ray from the centre to the top, turned to the other three sides and blended so
    // that the corners between them are rounded.
    const Shape cross = capsule(s.center, s.at(0, -1), s.radius / 7, 0);
    Shape shape = cross;
    for (float turn : {90.f, 180.f, 270.f}) shape = shape.blended(cross.rotated(turn, s.center), s.radius / 6);
    // Small pieces need a smaller halo: a twinkle 40 wide has a radius of 20 and gets 6.7 instead
    // of 10.
    return s.shining(shape, std::min(kHalo, s.radius / 3));
}

Canvas sigil(Sheet s) {
    const Shape triangle = regularPolygon(s.center, 3, s.radius * 0.82f).outline(2.5f);
    // The triangle and its copy turned by 60 degrees form a six-pointed star inside the inner
    // ring. The dots sit at 0.91, midway between the rings at 0.82 and 1.
    Shape shape = circle(s.center, s.radius).outline(4) | circle(s.center, s.radius * 0.82f).outline(2.5f) | triangle |
                  triangle.rotated(60, s.center);
    for (int i = 0; i < 12; ++i) shape = shape | circle(polar(s.center, i * 30, s.radius * 0.91f), s.radius / 36);
    return s.shining(shape, 7);
}

Canvas bolt(Sheet s) {
    constexpr int kBends = 9;
    // A fixed seed, so the bolt has the same shape each time.
    Dice dice(5);
    Point from = s.at(0, -1);
    Shape shape = circle(from, 1);
    for (int bend = 1; bend <= kBends; ++bend) {
        // Odd bends go right and even ones left; the last returns to the middle, so the bolt
        // strikes the centre of the area's foot.
        const Point to =
            s.at(bend == kBends ? 0 : dice.between(0.1f, 0.6f) * (bend % 2 ? 1 : -1), 2.f * bend / kBends - 1);
        // Each stretch ends as thick as the next begins, 2.8 after the first one, so the bolt
        // widens downwards without steps.
        shape = shape | capsule(from, to, 2 + bend * 0.4f, 2.4f + bend * 0.4f);
        // Bends 1, 4 and 7 throw off a branch that leads away from the middle and down.
        if (bend % 3 == 1) shape = shape | capsule(to, to + Point(to.x - s.center.x, 34) * 0.7f, 2.5f, 0.3f);
        from = to;
    }
    return s.shining(shape);
}

Canvas fire(Sheet s) {
    const Point foot = s.at(0, 1);
    const Shape outer = flame(foot, s.radius * 1.4f, s.radius * 2);
    // Halo, body and pale core follow one another, the core last and smaller, so the colour
    // remains as a rim around it.
    s.canvas.soft(outer, kHalo, s.color.faded(0.6f));
    s.canvas.soft(outer, 2, s.color);
    s.canvas.soft(flame(foot - Point(0, 2), s.radius * 0.8f, s.radius * 1.15f), s.radius / 6,
                  s.color.mixed(rgb(0xfff3b0), 0.8f));
    return s.canvas;
}

Canvas band(Sheet s) {
    auto fading = [&](Color color) {
        // Clear at both ends and full between them, so the band has no visible sides.
        return Paint::linear(s.at(-1, 0), s.at(1, 0), {color.faded(0), color, color, color, color.faded(0)});
    };
    s.canvas.fill(box(s.area), fading(kInk.faded(0.85f)));
    s.canvas.fill(line(s.at(-1, -1), s.at(1, -1), 3) | line(s.at(-1, 1), s.at(1, 1), 3), fading(s.color));
    return s.canvas;
}

Canvas plate(Sheet s, const Shape& shape, Color face) {
    s.canvas.soft(shape.moved({0, 4}), 8, kInk.faded(0.5f));
    // The face painted next covers all of this but a border 2.5 wide. The shadow goes first and
    // shows below, as it is moved down by 4.
    s.canvas.fill(shape.grown(2.5f), s.color);
    s.canvas.fill(shape, face);
    return s.canvas;
}

Canvas bubble(Sheet s) {
    const Point root = s.at(-0.55f, 1);
    // The tail starts 4 inside the box, so the two join without a gap, and hangs 15 below it,
    // within the margin of 20.
    return plate(s, box(s.area, 18) | polygon({root + Point(-10, -4), root + Point(22, -4), root + Point(-14, 15)}),
                 kParchment);
}

Canvas caption(const Layer& layer) {
    // Only the height of the layer's size counts, as the letters' size; the width follows from the
    // words. Half a letter's size is left free at either side.
    const float size = layer.size.height, width = textAdvance(layer.subject, size, Face::kSerif);
    Canvas canvas(int(width + size), int(size * 2));
    drawText(canvas, layer.subject, canvas.bounds(), size, layer.color, Face::kSerif);
    return canvas;
}

Canvas icon(const Layer& layer) {
    Sheet s(layer);
    drawIcon(s.canvas, layer.subject, s.area, layer.color);
    return s.canvas;
}

// Builds a fresh Sheet for each picture and hands it over by value, so a painter can draw on it
// freely.
template <Canvas (*kPaint)(Sheet)>
Canvas onSheet(const Layer& layer) {
    return kPaint(Sheet(layer));
}

Canvas ring(Sheet s) { return s.shining(circle(s.center, s.radius).outline(3 + s.radius / 30)); }
Canvas frame(Sheet s) { return s.shining(box(s.area, 10).outline(3), 8); }
// A disc minus a slightly larger one shifted to the left leaves a crescent on the right: the cut
// ends at -0.3 + 1.08 = 0.78 of the radius, so it is 0.22 thick at its widest.
Canvas slash(Sheet s) { return s.shining(circle(s.center, s.radius) - circle(s.at(-0.3f, 0), s.radius * 1.08f)); }
Canvas orb(Sheet s) { return s.shining(circle(s.center, s.radius * 0.6f), std::min(14.f, s.radius * 0.6f)); }
Canvas streak(Sheet s) { return s.shining(capsule(s.at(0, -1), s.at(0, 1), s.radius / 8, 0.3f), 4); }
Canvas shard(Sheet s) {
    return s.shining(polygon({s.at(0, -1), s.at(0.32f, 0.2f), s.at(0, 1), s.at(-0.32f, 0.2f)}), 6);
}
Canvas comet(Sheet s) {
    const float radius = s.area.size.height / 2;
    // The head's centre is drawn in by its own radius, so its round end touches the edge of the
    // area instead of passing it.
    const Shape shape = capsule(s.at(-1, 0), s.at(1, 0) - Point(radius, 0), 0.5f, radius);
    s.canvas.soft(shape, kHalo, Paint::linear(s.at(-1, 0), s.at(0.4f, 0), {s.color.faded(0.1f), s.color}));
    s.canvas.soft(shape.grown(-radius * 0.45f), radius * 0.4f, s.color.lighter(0.85f));
    return s.canvas;
}
Canvas panel(Sheet s) { return plate(s, box(s.area, 14), kNight.faded(0.95f)); }

Canvas arrow(Sheet s) {
    return s.shining(line(s.at(-1, 0), s.at(0.8f, 0), 4) | polygon({s.at(0.6f, -1), s.at(1, 0), s.at(0.6f, 1)}), 6);
}

Canvas fill(Sheet s) {
    s.canvas.fill(box(s.area), s.color);
    return s.canvas;
}

// After the name and painter come the default motion and size, then count and piece for swarms. In
// the last six rows the size is the area the swarm fills and piece the width of one picture.
// parseLayer looks up the default motion even when a recipe names another, so each must exist.
const LayerKind kKinds[] = {
    {"slot", nullptr, "fade", {}},
    {"text", caption, "pop", {56, 56}},
    {"icon", icon, "pop", {96, 96}},
    {"band", onSheet<band>, "fade", {640, 130}},
    {"panel", onSheet<panel>, "pop", {300, 120}},
    {"bubble", onSheet<bubble>, "pop", {270, 130}},
    {"fill", onSheet<fill>, "fade", {64, 64}},
    {"frame", onSheet<frame>, "pulse", {100, 100}},
    {"glow", onSheet<glow>, "flash", {200, 200}},
    {"rays", onSheet<rays>, "fade", {400, 400}},
    {"ring", onSheet<ring>, "spread", {220, 220}},
    {"flare", onSheet<flare>, "flash", {200, 200}},
    {"sigil", onSheet<sigil>, "fade", {220, 220}},
    {"pillar", onSheet<pillar>, "flash", {140, 340}},
    {"slash", onSheet<slash>, "sweep", {200, 200}},
    {"bolt", onSheet<bolt>, "flicker", {100, 380}},
    {"comet", onSheet<comet>, "fade", {150, 44}},
    {"arrow", onSheet<arrow>, "fade", {110, 18}},
    {"sparks", onSheet<streak>, "burst", {260, 260}, 14, 36},
    {"shards", onSheet<shard>, "burst", {240, 240}, 10, 52},
    {"smoke", onSheet<smoke>, "burst", {200, 120}, 8, 130},
    {"motes", onSheet<orb>, "rise", {160, 220}, 12, 16},
    {"flames", onSheet<fire>, "rise", {110, 160}, 12, 70},
    {"twinkles", onSheet<flare>, "twinkle", {160, 160}, 7, 40},
};

}  // namespace

const LayerKind& layerKind(const std::string& name) { return rowNamed(kKinds, name, "layer"); }

}  // namespace rig
