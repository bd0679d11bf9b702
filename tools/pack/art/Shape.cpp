/*
 * Builds shapes as signed distance functions: negative inside, zero on the outline, positive
 * outside, each paired with a rectangle that bounds it. The basic shapes compute a distance
 * directly, operators combine two distances, and transforms carry the asked point back into the
 * untransformed shape. Each new shape copies the functions it builds on, so its operands may go
 * away, but a deep combination calls them all for each point. Curves are unions of capsules, while
 * blobs, stars and flames end up as polygons.
 */
#include "tools/pack/art/Shape.h"

namespace art {
namespace {

// Straight pieces per curve. A polygon visits each edge for each point, so the 14 points of a
// flame already cost 112 edges; raising this slows painting in step.
constexpr int kCurveSteps = 8;

float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float norm(Point p) { return std::sqrt(dot(p, p)); }
Point between(Point from, Point to, float t) { return from + (to - from) * t; }
Point onCurve(Point from, Point control, Point to, float t) {
    return between(between(from, control, t), between(control, to, t), t);
}
// How far along the segment its nearest point to `p` lies, from 0 to 1.
float along(Point p, Point from, Point to) {
    // The lower limit avoids dividing by zero when both ends coincide; the result is then 0, the
    // start.
    return clamp01(dot(p - from, to - from) / std::max(dot(to - from, to - from), 1e-9f));
}

// `at` throws for an empty list, so a polygon needs at least one corner.
Rect boundsOf(const std::vector<Point>& points) {
    Point low = points.at(0), high = low;
    for (Point p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// `transform` must keep angles; it stretches lengths by `scale`.
Shape transformed(const Shape& shape, engine::AffineTransform transform, float scale) {
    // Distances are measured in the original's units and must be stretched back. For a circle of
    // radius 10 scaled by 2, a point 30 from its centre maps to 15, which is 5 outside, and so 10
    // after scaling.
    return {transform.apply(shape.bounds), [distance = shape.distance, back = transform.inverted(), scale](Point p) {
                return distance(back.apply(p)) * scale;
            }};
}

engine::AffineTransform around(Point pivot, engine::AffineTransform transform) {
    return engine::AffineTransform{1, 0, 0, 1, -pivot.x, -pivot.y}.then(transform).then({1, 0, 0, 1, pivot.x, pivot.y});
}

}  // namespace

// Zero degrees points up and angles grow clockwise, as y runs downwards.
Point polar(Point center, float degrees, float radius) {
    float angle = engine::toRadians(degrees);
    return center + Point(std::sin(angle), -std::cos(angle)) * radius;
}

Rect inset(Rect rect, float amount) {
    return {rect.minX() + amount, rect.minY() + amount, rect.size.width - 2 * amount, rect.size.height - 2 * amount};
}

// Lowering the distance moves the outline outwards; a negative amount shrinks the shape.
Shape Shape::grown(float amount) const {
    return {inset(bounds, -amount), [distance = distance, amount](Point p) { return distance(p) - amount; }};
}

Shape Shape::outline(float width) const {
    return {inset(bounds, -width / 2),
            [distance = distance, width](Point p) { return std::abs(distance(p)) - width / 2; }};
}

Shape Shape::moved(Point offset) const {
    return {{bounds.origin + offset, bounds.size},
            [distance = distance, offset](Point p) { return distance(p - offset); }};
}

Shape Shape::rotated(float degrees, Point pivot) const {
    float sine = std::sin(engine::toRadians(degrees)), cosine = std::cos(engine::toRadians(degrees));
    return transformed(*this, around(pivot, {cosine, sine, -sine, cosine}), 1);
}

// The factor must be positive: zero has no inverse, and a negative one would swap inside and
// outside.
Shape Shape::scaled(float factor, Point pivot) const {
    return transformed(*this, around(pivot, {factor, 0, 0, factor}), factor);
}

Shape Shape::mirrored(float x) const { return transformed(*this, {-1, 0, 0, 1, 2 * x, 0}, 1); }

Shape Shape::blended(const Shape& other, float radius) const {
    // Where both distances are equal, the result is a quarter of the radius lower, and the effect
    // ends once they differ by the radius. With a radius of 16, a point 4 away from both shapes
    // lies on the new outline. This bulge is why the bounds grow, and the radius must not be zero.
    return {inset(bounds.unionWith(other.bounds), -radius / 4), [a = distance, b = other.distance, radius](Point p) {
                float first = a(p), second = b(p), near = std::max(radius - std::abs(first - second), 0.f) / radius;
                return std::min(first, second) - near * near * radius / 4;
            }};
}

Shape operator|(const Shape& a, const Shape& b) {
    return {a.bounds.unionWith(b.bounds), [a = a.distance, b = b.distance](Point p) { return std::min(a(p), b(p)); }};
}

// Beyond a corner this gives less than the true distance: 3 past one edge and 4 past the other
// gives 4, not 5. Growing such a cut therefore keeps its corners sharp.
Shape operator&(const Shape& a, const Shape& b) {
    return {a.bounds.intersection(b.bounds),
            [a = a.distance, b = b.distance](Point p) { return std::max(a(p), b(p)); }};
}

Shape operator-(const Shape& a, const Shape& b) {
    // The bounds stay those of `a`, even where the cut removes a whole side, so gradients laid
    // over them still span the uncut shape.
    return {a.bounds, [a = a.distance, b = b.distance](Point p) { return std::max(a(p), -b(p)); }};
}

Shape circle(Point center, float radius) {
    return {inset({center, {}}, -radius), [=](Point p) { return norm(p - center) - radius; }};
}

Shape ellipse(Point center, float radiusX, float radiusY) {
    return {{center.x - radiusX, center.y - radiusY, 2 * radiusX, 2 * radiusY}, [=](Point p) {
                Point unit{(p.x - center.x) / radiusX, (p.y - center.y) / radiusY};
                float reach = norm(unit), slope = norm({unit.x / radiusX, unit.y / radiusY});
                // An estimate, exact on the outline and along the axes: with radii 20 and 10, a
                // point 30 to the right gives 1.5 * 0.5 / 0.075 = 10. At the centre the slope is
                // zero, so the shorter radius stands in.
                return slope > 0 ? reach * (reach - 1) / slope : -std::min(radiusX, radiusY);
            }};
}

Shape box(Rect rect, float cornerRadius) {
    Point half = rect.size.center();
    // A corner cannot be rounder than half the shorter side: 15 on a box of 40 by 20 becomes 10,
    // which makes its ends semicircles.
    float radius = std::min({cornerRadius, half.x, half.y});
    return {rect, [=, center = rect.center()](Point p) {
                float x = std::abs(p.x - center.x) - half.x + radius, y = std::abs(p.y - center.y) - half.y + radius;
                return norm({std::max(x, 0.f), std::max(y, 0.f)}) + std::min(std::max(x, y), 0.f) - radius;
            }};
}

Shape chamfer(Rect rect, float cut) {
    return {rect, [=, center = rect.center(), half = rect.size.center()](Point p) {
                float x = std::abs(p.x - center.x) - half.x, y = std::abs(p.y - center.y) - half.y;
                // The cut removes `cut` from both sides of a corner at 45 degrees; 0.7071 turns
                // the sum into a true distance.
                return std::max({x, y, (x + y + cut) * 0.7071f});
            }};
}

Shape capsule(Point from, Point to, float fromRadius, float toRadius) {
    float length = std::max(norm(to - from), 1e-4f);
    // The limits keep the root above zero when one end circle swallows the other. From radius 10
    // to 4 over a length of 10, the slope is -0.6 and the lean -0.75, so a point halfway along and
    // 4 aside is matched at 0.2, nearer the thick end.
    float slope = std::clamp((toRadius - fromRadius) / length, -0.999f, 0.999f),
          lean = slope / std::sqrt(1 - slope * slope);
    return {inset(boundsOf({from, to}), -std::max(fromRadius, toRadius)), [=](Point p) {
                // On a taper, the nearest part of the outline belongs to a circle further towards the thick end.
                Point axis = (to - from) / length;
                float aside = std::abs(axis.x * (p.y - from.y) - axis.y * (p.x - from.x));
                float t = clamp01((dot(p - from, axis) + aside * lean) / length);
                return norm(p - between(from, to, t)) - lerp(fromRadius, toRadius, t);
            }};
}

Shape curve(Point from, Point control, Point to, float fromRadius, float toRadius) {
    auto piece = [&](int step) {
        float start = float(step) / kCurveSteps, end = float(step + 1) / kCurveSteps;
        // Neighbouring pieces share their end point and radius, so the stroke has no gap or step.
        return capsule(onCurve(from, control, to, start), onCurve(from, control, to, end),
                       lerp(fromRadius, toRadius, start), lerp(fromRadius, toRadius, end));
    };
    Shape shape = piece(0);
    for (int step = 1; step < kCurveSteps; ++step) shape = shape | piece(step);
    return shape;
}

Shape polygon(std::vector<Point> corners) {
    return {boundsOf(corners), [corners](Point p) {
                float nearest = 1e18f;
                bool inside = false;
                Point from = corners.back();
                for (Point to : corners) {
                    Point gap = p - between(from, to, along(p, from, to));
                    nearest = std::min(nearest, dot(gap, gap));
                    // Counts the edges crossed to the right of the point; an odd number means
                    // inside, whichever way the corners run. Comparing both ends with the same `>`
                    // counts a shared corner once and skips level edges, which would divide by
                    // zero.
                    if ((from.y > p.y) != (to.y > p.y) && p.x < lerp(from.x, to.x, (p.y - from.y) / (to.y - from.y))) {
                        inside = !inside;
                    }
                    from = to;
                }
                return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
            }};
}

Shape blob(const std::vector<Point>& points) {
    std::vector<Point> corners;
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        // The outline passes through the midpoints between neighbours and is only pulled towards
        // the points themselves. Where a point is doubled, the midpoint is that point, which makes
        // a sharp tip. Adding `count` before subtracting keeps the unsigned index from wrapping.
        Point from = between(points[(i + count - 1) % count], points[i], 0.5f);
        Point to = between(points[i], points[(i + 1) % count], 0.5f);
        // Stops before the end of the piece, because the next one starts there.
        for (int step = 0; step < kCurveSteps; ++step) {
            corners.push_back(onCurve(from, points[i], to, float(step) / kCurveSteps));
        }
    }
    return polygon(std::move(corners));
}

Shape star(Point center, int tips, float outerRadius, float innerRadius) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * tips; ++i) {
        corners.push_back(polar(center, 180.f * float(i) / float(tips), i % 2 ? innerRadius : outerRadius));
    }
    return polygon(std::move(corners));
}

Shape regularPolygon(Point center, int sides, float radius) {
    // The inner corners fall on the middles of the sides, so the star's edges become straight: six
    // sides of radius 10 give an inner radius of 8.66.
    return star(center, sides, radius, radius * std::cos(engine::kPi / float(sides)));
}

Shape flame(Point foot, float width, float height) {
    // Given as shares of width and height, measured up from the foot; the doubled points are the
    // three tips.
    std::vector<Point> points{{-0.3f, 0},     {-0.62f, 0.25f}, {-0.36f, 0.66f}, {-0.36f, 0.66f}, {-0.24f, 0.46f},
                              {-0.2f, 0.78f}, {0.1f, 1},       {0.1f, 1},       {0.04f, 0.76f},  {0.28f, 0.52f},
                              {0.4f, 0.64f},  {0.4f, 0.64f},   {0.6f, 0.25f},   {0.3f, 0}};
    for (Point& p : points) p = foot + Point(p.x * width, -p.y * height);
    return blob(points);
}

}  // namespace art
