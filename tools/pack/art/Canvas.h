#pragma once

#include <string>

#include "tools/pack/art/Shape.h"

namespace art {

enum class Blend {
    kOver,
    kAdd,     // light
    kAtop,    // only where something is already painted
    kBehind,  // under what is already painted
    kErase,
};

// A picture being painted, anti-aliased. The origin is the top left corner and y grows downwards.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect bounds() const { return {0, 0, float(m_width), float(m_height)}; }
    Point center() const { return bounds().center(); }
    // The smallest rectangle of whole pixels around what is painted.
    Rect paintedBounds() const;

    Color pixel(int x, int y) const;
    void blendPixel(int x, int y, Color color, Blend blend = Blend::kOver);

    void cover(const Paint& paint, Blend blend = Blend::kOver);
    void fill(const Shape& shape, const Paint& paint, Blend blend = Blend::kOver);
    // With an edge that fades over `softness` to either side: shadows, glows, blushes.
    void soft(const Shape& shape, float softness, const Paint& paint, Blend blend = Blend::kOver);
    // Strongest at the outline, fading inwards over `depth`.
    void innerGlow(const Shape& shape, float depth, const Paint& paint, Blend blend = Blend::kOver);
    // Lights the rim that faces the top left and shades the opposite one.
    void bevel(const Shape& shape, float depth, float strength = 0.5f);
    // A point of light that has faded out at `radius`.
    void light(Point center, float radius, Color color);
    // Erases everything outside the shape.
    void clip(const Shape& shape, float softness = 0);

    void draw(const Canvas& picture, Point topLeft, Blend blend = Blend::kOver, float opacity = 1);
    void draw(const Canvas& picture, const engine::AffineTransform& transform, Blend blend = Blend::kOver,
              float opacity = 1);
    // As large as fits into the area, centred, keeping its proportions.
    void drawFitted(const Canvas& picture, Rect area, Blend blend = Blend::kOver, float opacity = 1);

    void recolor(const std::function<Color(Color)>& change);
    void blur(float radius);
    // These two go behind what is painted so far, following its silhouette.
    void addOutline(float width, Color color);
    void addShadow(Point offset, float softness, Color color);

    Canvas cropped(Rect area) const;
    // The outline of the opaque part.
    Shape silhouette() const;

    // Four bytes to a pixel, not premultiplied, top row first.
    std::string rgba() const;
    std::string png() const;
    std::string jpeg() const;

private:
    // Premultiplied.
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;

        Pixel operator+(Pixel other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
        Pixel operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    };

    Pixel& at(int x, int y) { return m_pixels[std::size_t(y) * m_width + x]; }
    Pixel atOrClear(int x, int y) const;
    Pixel sample(Point point) const;
    static void compose(Pixel& below, Pixel above, Blend blend);
    template <class Visit>
    void forEachPixel(Rect area, Visit visit);
    void boxBlur(int radius, bool horizontally);

    int m_width, m_height;
    std::vector<Pixel> m_pixels;
};

}  // namespace art
