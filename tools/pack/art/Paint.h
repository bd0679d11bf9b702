#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace art {

using engine::Point;
using engine::Rect;

constexpr float clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
constexpr float lerp(float from, float to, float t) { return from + (to - from) * t; }
// Eases from 0 at `from` to 1 at `to`.
constexpr float smoothStep(float from, float to, float value) {
    float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color mixed(Color to, float t) const {
        return {lerp(r, to.r, t), lerp(g, to.g, t), lerp(b, to.b, t), lerp(a, to.a, t)};
    }
    constexpr Color faded(float opacity) const { return {r, g, b, a * opacity}; }
    // Lights lean to warm and shades to blue, as paint does.
    constexpr Color lighter(float amount) const { return mixed({1, 0.98f, 0.9f, a}, amount); }
    constexpr Color darker(float amount) const { return mixed({0.03f, 0.02f, 0.08f, a}, amount); }
    constexpr float luminance() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    constexpr Color grey() const { return {luminance(), luminance(), luminance(), a}; }
};

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

inline constexpr Color kWhite = rgb(0xffffff), kBlack = rgb(0x000000);

// A colour for every point.
class Paint {
public:
    Paint(Color color = {}) : m_color(color) {}
    explicit Paint(std::function<Color(Point)> shader) : m_shader(std::move(shader)) {}

    // The colours are spaced evenly.
    static Paint linear(Point from, Point to, std::vector<Color> colors);
    static Paint vertical(float top, float bottom, std::vector<Color> colors);
    static Paint radial(Point center, float radius, std::vector<Color> colors);
    // Mottled by noise whose blots are about `size` wide.
    Paint grained(float amount, float size) const;

    Color operator()(Point point) const { return m_shader ? m_shader(point) : m_color; }

private:
    Color m_color;
    std::function<Color(Point)> m_shader;
};

}  // namespace art
