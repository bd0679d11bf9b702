#pragma once

#include "tools/pack/art/Paint.h"

namespace art {

// An outline, given by the distance of any point from it (negative inside). Angles are degrees, clockwise from "up".
struct Shape {
    Rect bounds;
    std::function<float(Point)> distance;

    // A negative amount shrinks it; growing rounds the corners.
    Shape grown(float amount) const;
    // A band of that width centred on the outline.
    Shape outline(float width) const;
    Shape moved(Point offset) const;
    Shape rotated(float degrees, Point pivot) const;
    Shape scaled(float factor, Point pivot = {}) const;
    // Flipped over the vertical line at `x`.
    Shape mirrored(float x) const;
    // The union, with fillets of about that radius where the two meet.
    Shape blended(const Shape& other, float radius) const;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

Shape circle(Point center, float radius);
Shape ellipse(Point center, float radiusX, float radiusY);
Shape box(Rect rect, float cornerRadius = 0);
// A box with its corners cut off straight.
Shape chamfer(Rect rect, float cut);
// A line with round ends, which tapers when the radii differ.
Shape capsule(Point from, Point to, float fromRadius, float toRadius);
inline Shape line(Point from, Point to, float width) { return capsule(from, to, width / 2, width / 2); }
// A tapering stroke from `from` to `to`, bent towards `control`.
Shape curve(Point from, Point control, Point to, float fromRadius, float toRadius);
Shape polygon(std::vector<Point> corners);
// A closed smooth outline that is pulled towards the points; a point given twice makes a sharp corner.
Shape blob(const std::vector<Point>& points);
// One tip points up.
Shape star(Point center, int tips, float outerRadius, float innerRadius);
Shape regularPolygon(Point center, int sides, float radius);
Shape flame(Point foot, float width, float height);

Point polar(Point center, float degrees, float radius);
Rect inset(Rect rect, float amount);

}  // namespace art
