#pragma once

#include "tools/pack/armature/SkeletonFile.h"

namespace rig {

using art::Shape;

inline constexpr Color kInk = art::rgb(0x1d1226);

// The colour's side that is turned from the light.
constexpr Color shaded(Color color) { return {color.r * 0.8f, color.g * 0.68f, color.b * 0.76f, color.a}; }

// One part of a cartoon, drawn around its pivot at the origin and painted later at any scale.
class Sketch {
public:
    // Outlined, shaded and rim-lit.
    Sketch& solid(const Shape& shape, Color color);
    // A solid with a hard shine.
    Sketch& metal(const Shape& shape, Color color);
    // A solid that shines by itself.
    Sketch& gem(Point center, float radius, Color color);
    Sketch& flat(const Shape& shape, Color color) { return soft(shape, 0, color); }
    Sketch& soft(const Shape& shape, float softness, Color color);
    // A thin dark line, bent towards `control`.
    Sketch& stroke(Point from, Point control, Point to, float width = 2.4f, Color color = kInk);

    bool empty() const { return m_marks.empty(); }
    Picture paint(float scale) const;

private:
    struct Mark {
        Shape shape;
        float softness;
        Color color;
    };

    std::vector<Mark> m_marks;
};

}  // namespace rig
