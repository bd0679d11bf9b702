/*
 * Paints on a grid of premultiplied float pixels. The shape painters turn a signed distance,
 * negative inside, into a share of coverage and pass the faded colour to compose(), which holds
 * the blending rules. Pictures are drawn by mapping the target's pixels back into the source.
 * Reads beyond the border give clear pixels, so blurs and turned edges fade out there.
 */
#include "tools/pack/art/Canvas.h"

#include <stdexcept>

namespace art {
namespace {

constexpr int kLargestSide = 4096;
// An alpha below this rounds to 0 when written as a byte: 255 / 512 + 0.5 is still under 1.
constexpr float kInvisible = 1.f / 512;

float coverage(float distance, float softness) {
    return softness > 0.5f ? smoothStep(softness, -softness, distance) : clamp01(0.5f - distance);
}

}  // namespace

Canvas::Canvas(int width, int height) : m_width(width), m_height(height) {
    // Checked before the pixels are allocated, so a wrong size fails with a clear message.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        throw std::runtime_error(fmt::format("a picture cannot measure {}x{}", width, height));
    }
    m_pixels.resize(std::size_t(width) * height);
}

// Rounds the area outwards and clips it to the canvas, which is why visitors may use at() without
// a check. Columns 1.2 to 3.5 visit pixels 1, 2 and 3; an area wholly outside visits none. The
// point handed over is the pixel's centre.
template <class Visit>
void Canvas::forEachPixel(Rect area, Visit visit) {
    int left = std::max(0, int(std::floor(area.minX()))), right = std::min(m_width, int(std::ceil(area.maxX())));
    int top = std::max(0, int(std::floor(area.minY()))), bottom = std::min(m_height, int(std::ceil(area.maxY())));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) visit(x, y, Point(float(x) + 0.5f, float(y) + 0.5f));
    }
}

Canvas::Pixel Canvas::atOrClear(int x, int y) const {
    return x < 0 || y < 0 || x >= m_width || y >= m_height ? Pixel{} : m_pixels[std::size_t(y) * m_width + x];
}

// Mixes the four nearest pixels. Centres lie at halves, so x 2.5 reads column 2 alone and x 3
// takes half each of columns 2 and 3. Premultiplied values keep clear neighbours from darkening
// the edge.
Canvas::Pixel Canvas::sample(Point point) const {
    float left = std::floor(point.x - 0.5f), top = std::floor(point.y - 0.5f);
    float u = point.x - 0.5f - left, v = point.y - 0.5f - top;
    int x = int(left), y = int(top);
    return (atOrClear(x, y) * (1 - u) + atOrClear(x + 1, y) * u) * (1 - v) +
           (atOrClear(x, y + 1) * (1 - u) + atOrClear(x + 1, y + 1) * u) * v;
}

Color Canvas::pixel(int x, int y) const {
    Pixel p = atOrClear(x, y);
    // Dividing by alpha undoes the premultiplying, so alpha 0 has to be handled apart.
    return p.a > 0 ? Color{clamp01(p.r / p.a), clamp01(p.g / p.a), clamp01(p.b / p.a), clamp01(p.a)} : Color{};
}

Rect Canvas::paintedBounds() const {
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (atOrClear(x, y).a < kInvisible) continue;
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + 1), bottom = y + 1;
        }
    }
    // `right` is still 0 if nothing was found; the 1x1 answer is the smallest size a canvas
    // accepts.
    return right ? Rect(float(left), float(top), float(right - left), float(bottom - top)) : Rect(0, 0, 1, 1);
}

// Both pixels are premultiplied. kAtop leaves the alpha below unchanged, as above.a * below.a +
// below.a * (1 - above.a) is below.a. kBehind is kOver with the roles swapped, and kErase uses
// nothing of the upper pixel but its alpha.
void Canvas::compose(Pixel& below, Pixel above, Blend blend) {
    switch (blend) {
    case Blend::kOver: below = above + below * (1 - above.a); break;
    case Blend::kAtop: below = above * below.a + below * (1 - above.a); break;
    case Blend::kBehind: below = below + above * (1 - below.a); break;
    case Blend::kErase: below = below * (1 - above.a); break;
    case Blend::kAdd: {
        // Alpha grows as in kOver: 0.5 on 0.5 gives 0.75. The summed colours are capped at it,
        // since a premultiplied channel above its alpha would be brighter than white.
        float alpha = above.a + below.a * (1 - above.a);
        Pixel sum = below + above;
        below = {std::min(sum.r, alpha), std::min(sum.g, alpha), std::min(sum.b, alpha), alpha};
    }
    }
}

void Canvas::blendPixel(int x, int y, Color color, Blend blend) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    compose(at(x, y), Pixel{color.r, color.g, color.b, 1} * color.a, blend);
}

void Canvas::cover(const Paint& paint, Blend blend) {
    forEachPixel(bounds(), [&](int x, int y, Point p) { blendPixel(x, y, paint(p), blend); });
}

void Canvas::fill(const Shape& shape, const Paint& paint, Blend blend) { soft(shape, 0, paint, blend); }

void Canvas::soft(const Shape& shape, float softness, const Paint& paint, Blend blend) {
    // The extra pixel makes room for the ramp of a hard edge, which reaches half a pixel past the
    // outline.
    forEachPixel(inset(shape.bounds, -softness - 1), [&](int x, int y, Point p) {
        float share = coverage(shape.distance(p), softness);
        if (share > 0) blendPixel(x, y, paint(p).faded(share), blend);
    });
}

void Canvas::innerGlow(const Shape& shape, float depth, const Paint& paint, Blend blend) {
    forEachPixel(inset(shape.bounds, -1), [&](int x, int y, Point p) {
        // `near` is 1 on the outline and 0 at `depth` inside. With a depth of 7, a point 3.5
        // inside gets 0.5 squared, a quarter of the paint.
        float distance = shape.distance(p), near = clamp01(1 + distance / depth);
        float share = coverage(distance, 0) * near * near;
        if (share > 0) blendPixel(x, y, paint(p).faded(share), blend);
    });
}

void Canvas::bevel(const Shape& shape, float depth, float strength) {
    constexpr Point kTowardsLight{-0.3f, -0.95f};
    forEachPixel(inset(shape.bounds, -1), [&](int x, int y, Point p) {
        float distance = shape.distance(p),
              share = coverage(distance, 0) * smoothStep(-depth - 0.5f, -depth / 2, distance);
        if (share <= 0) return;
        // The distance is compared half a step towards the light and half a step away. It grows
        // outwards, so the result is positive where the outline faces the light and close to 0
        // where it runs along it.
        float facing = shape.distance(p + kTowardsLight * 0.5f) - shape.distance(p - kTowardsLight * 0.5f);
        Color tint = facing > 0 ? rgb(0xfffbe8) : rgb(0x08040f);
        blendPixel(x, y, tint.faded(clamp01(std::abs(facing) * strength) * share), Blend::kAtop);
    });
}

void Canvas::light(Point center, float radius, Color color) {
    Shape disc = circle(center, radius);
    forEachPixel(disc.bounds, [&](int x, int y, Point p) {
        float near = clamp01(-disc.distance(p) / radius);
        blendPixel(x, y, color.faded(near * near * (0.4f + 0.6f * near)), Blend::kAdd);
    });
}

void Canvas::clip(const Shape& shape, float softness) {
    // Visits the whole canvas, because pixels beyond the shape's bounds must be erased too.
    forEachPixel(bounds(), [&](int x, int y, Point p) { at(x, y) = at(x, y) * coverage(shape.distance(p), softness); });
}

void Canvas::draw(const Canvas& picture, Point topLeft, Blend blend, float opacity) {
    draw(picture, engine::AffineTransform{1, 0, 0, 1, topLeft.x, topLeft.y}, blend, opacity);
}

// The transform needs an inverse, and `picture` must not be this canvas, or later pixels would
// sample ones already painted over.
void Canvas::draw(const Canvas& picture, const engine::AffineTransform& transform, Blend blend, float opacity) {
    engine::AffineTransform back = transform.inverted();
    // A picture that shrinks is sampled several times to a pixel.
    int taps = std::clamp(int(std::ceil(std::hypot(back.a, back.b) - 0.01f)), 1, 8);
    forEachPixel(inset(transform.apply(picture.bounds()), -1), [&](int x, int y, Point) {
        Pixel sum;
        for (int tap = 0; tap < taps * taps; ++tap) {
            Point within = Point(float(tap % taps) + 0.5f, float(tap / taps) + 0.5f) / float(taps);
            sum = sum + picture.sample(back.apply(Point(float(x), float(y)) + within));
        }
        compose(at(x, y), sum * (opacity / float(taps * taps)), blend);
    });
}

void Canvas::drawFitted(const Canvas& picture, Rect area, Blend blend, float opacity) {
    // The tighter side decides: 100x50 in a 60x60 area is scaled by 0.6 to 60x30.
    float scale = std::min(area.size.width / float(picture.width()), area.size.height / float(picture.height()));
    Point topLeft = area.center() - picture.center() * scale;
    draw(picture, {scale, 0, 0, scale, topLeft.x, topLeft.y}, blend, opacity);
}

void Canvas::recolor(const std::function<Color(Color)>& change) {
    forEachPixel(bounds(), [&](int x, int y, Point) {
        // `change` gets colours that are not premultiplied and also runs on clear pixels, so it
        // must keep their alpha at 0 for the background to stay clear.
        Color color = change(pixel(x, y));
        at(x, y) = Pixel{color.r, color.g, color.b, 1} * color.a;
    });
}

void Canvas::boxBlur(int radius, bool horizontally) {
    // The running sum still needs old values after their pixels are overwritten, so it reads from
    // a copy.
    Canvas source = *this;
    int lines = horizontally ? m_height : m_width, length = horizontally ? m_width : m_height;
    for (int line = 0; line < lines; ++line) {
        auto read = [&](int i) { return horizontally ? source.atOrClear(i, line) : source.atOrClear(line, i); };
        Pixel sum;
        // Starting at -radius fills the window before the first write. With radius 2, the steps
        // -2, -1 and 0 add pixels 0, 1 and 2; after that one enters and one leaves, so the cost
        // does not grow with the radius.
        for (int i = -radius; i < length; ++i) {
            sum = sum + read(i + radius) + read(i - radius - 1) * -1;
            if (i >= 0) (horizontally ? at(i, line) : at(line, i)) = sum * (1.f / float(2 * radius + 1));
        }
    }
}

void Canvas::blur(float radius) {
    if (radius <= 0) return;
    // Two rounds of box blur in each direction come close to a smooth bell. A radius of 5 gives
    // boxes 5 wide, and small radii still blur by one pixel.
    for (bool horizontally : {true, false, true, false}) boxBlur(std::max(1, int(radius / 2)), horizontally);
}

void Canvas::addOutline(float width, Color color) { fill(silhouette().grown(width), color, Blend::kBehind); }

void Canvas::addShadow(Point offset, float softness, Color color) {
    Canvas shadow = *this;
    shadow.recolor([&](Color own) { return color.faded(own.a); });
    shadow.blur(softness);
    draw(shadow, offset, Blend::kBehind);
}

// The area may reach past the canvas, and that part stays clear. Whole coordinates copy pixels
// exactly; fractional sizes are cut down, and a side below 1 throws in the constructor.
Canvas Canvas::cropped(Rect area) const {
    Canvas part(int(area.size.width), int(area.size.height));
    part.draw(*this, -area.origin);
    return part;
}

}  // namespace art
