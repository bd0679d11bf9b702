/*
 * Collects coloured shapes as marks around a pivot and turns them into pixels only once a scale is
 * given. The richer calls stack several marks on one list, and since paint() runs through it from
 * first to last, later marks cover earlier ones. Solids take their light from the upper right.
 */
#include "tools/pack/armature/Sketch.h"

#include <algorithm>

namespace rig {
namespace {

constexpr float kOutline = 2.3f;

// Small things get thin shades.
float shadeDepth(const Shape& shape) {
    // A shape 17 wide on its shorter side gets 0.5; below 15.3 and above 45.9 the limits take
    // over.
    return std::clamp(std::min(shape.bounds.size.width, shape.bounds.size.height) / 34, 0.45f, 1.35f);
}

}  // namespace

Sketch& Sketch::solid(const Shape& shape, Color color) {
    const float depth = shadeDepth(shape);
    flat(shape.grown(kOutline), color.mixed(kInk, 0.84f));
    flat(shape, color);
    // Cutting away a copy moved right and up leaves a sliver at the lower left; the rim below is
    // cut the opposite way.
    flat(shape - shape.moved(Point(5, -4.5f) * depth), shaded(color));
    return flat(shape.grown(-0.8f) - shape.moved(Point(-2, 3) * depth), color.lighter(0.3f));
}

Sketch& Sketch::metal(const Shape& shape, Color color) {
    const float depth = shadeDepth(shape);
    const Shape inner = shape.grown(-5 * depth);
    return solid(shape, color).flat(inner - inner.moved(Point(-3, 3.5f) * depth), color.lighter(0.8f));
}

Sketch& Sketch::gem(Point center, float radius, Color color) {
    solid(art::circle(center, radius), color);
    soft(art::circle(center + Point(0, radius * 0.2f), radius * 0.45f), radius * 0.4f, color.lighter(0.6f));
    return flat(art::circle(center + Point(radius, -radius) * 0.35f, radius * 0.26f), art::kWhite);
}

Sketch& Sketch::soft(const Shape& shape, float softness, Color color) {
    m_marks.push_back({shape, softness, color});
    return *this;
}

Sketch& Sketch::stroke(Point from, Point control, Point to, float width, Color color) {
    return flat(art::curve(from, control, to, width / 2, width / 2), color);
}

Picture Sketch::paint(float scale) const {
    engine::Rect area(-1, -1, 2, 2);
    // The starting square keeps the pivot inside and the area non-empty even without marks.
    for (const Mark& mark : m_marks) area = area.unionWith(art::inset(mark.shape.bounds, -mark.softness - 2));

    const Point origin(std::ceil(-area.minX() * scale), std::ceil(-area.minY() * scale));
    art::Canvas canvas(int(area.size.width * scale) + 2, int(area.size.height * scale) + 2);
    for (const Mark& mark : m_marks)
        canvas.soft(mark.shape.scaled(scale).moved(origin), mark.softness * scale, mark.color);

    // A clear margin keeps the edges smooth when the part turns.
    const engine::Rect painted = art::inset(canvas.paintedBounds(), -1);
    // The second value is where the pivot lies in the cropped picture.
    return {canvas.cropped(painted), origin - painted.origin};
}

}  // namespace rig
