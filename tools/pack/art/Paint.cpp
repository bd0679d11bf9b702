/*
 * Builds paints from functions that turn a point into a position along a list of colours, which
 * `colorAt` then blends. The functions capture copies, so a paint does not depend on its arguments
 * living on. The list must hold at least one colour.
 */
#include "tools/pack/art/Paint.h"

#include "tools/pack/art/Noise.h"

namespace art {
namespace {

Color colorAt(const std::vector<Color>& colors, float t) {
    if (colors.size() == 1) return colors[0];
    float place = clamp01(t) * float(colors.size() - 1);
    // At t = 1 three colours give place 2; index 1 keeps the next colour in range.
    std::size_t index = std::min(std::size_t(place), colors.size() - 2);
    return colors[index].mixed(colors[index + 1], place - float(index));
}

}  // namespace

Paint Paint::linear(Point from, Point to, std::vector<Color> colors) {
    Point axis = to - from;
    // Dividing by the squared length makes t reach 1 at `to`; the minimum avoids dividing by zero.
    axis = axis / std::max(axis.x * axis.x + axis.y * axis.y, 1e-6f);
    return Paint([=](Point p) { return colorAt(colors, (p.x - from.x) * axis.x + (p.y - from.y) * axis.y); });
}

Paint Paint::vertical(float top, float bottom, std::vector<Color> colors) {
    return linear({0, top}, {0, bottom}, std::move(colors));
}

Paint Paint::radial(Point center, float radius, std::vector<Color> colors) {
    return Paint([=](Point p) {
        p -= center;
        return colorAt(colors, std::sqrt(p.x * p.x + p.y * p.y) / radius);
    });
}

Paint Paint::grained(float amount, float size) const {
    return Paint([=, base = *this](Point p) {
        Color color = base(p);
        float light = 1 + amount * (2 * clouds(p / size, 7, 3) - 1);
        return Color{color.r * light, color.g * light, color.b * light, color.a};
    });
}

}  // namespace art
