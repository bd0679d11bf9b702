/*
 * Computes overlaps and bounds of rectangles, and boxes and inverses of affine transforms. The
 * functions work on the minimum and maximum edges and so expect sizes that are not negative.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

bool Rect::containsPoint(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
}

Rect Rect::intersection(const Rect& other) const {
    float x = std::max(minX(), other.minX()), y = std::max(minY(), other.minY());
    // Without this, rectangles that lie apart would get a negative size. For x ranges 0 to 10 and
    // 20 to 30 the result starts at 20 with no width.
    if (!intersectsRect(other)) return {x, y, 0, 0};
    return {x, y, std::min(maxX(), other.maxX()) - x, std::min(maxY(), other.maxY()) - y};
}

Rect Rect::unionWith(const Rect& other) const {
    // A rectangle of size zero still counts as a point; `AffineTransform::apply` needs that to
    // grow its box corner by corner.
    float x = std::min(minX(), other.minX()), y = std::min(minY(), other.minY());
    return {x, y, std::max(maxX(), other.maxX()) - x, std::max(maxY(), other.maxY()) - y};
}

Rect AffineTransform::apply(const Rect& rect) const {
    Rect box(apply(rect.origin), {});
    for (Point corner : {Point(rect.maxX(), rect.minY()), {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}}) {
        box = box.unionWith({apply(corner), {}});
    }
    return box;
}

AffineTransform AffineTransform::inverted() const {
    float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
    float k = 1 / determinant;
    // Scaling by 2 and moving x by 10 inverts to a scale of 0.5 and a move of -5, so 3 goes to 16
    // and back to 3.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
