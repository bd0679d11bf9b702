#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

namespace sp {

inline constexpr float kRadiansPerDegree = 0.0174533f;

// A pose: where a bone is, and how it is tinted. Angles are in radians.
class Node : public engine::Object {
public:
    void copy(const Node* other) { *this = *other; }
    // Becomes `to` - `from`, with the angles taking the short way. The z order is left alone.
    void subtract(const Node* from, const Node* to);

    float x = 0, y = 0;
    float skewX = 0, skewY = 0;
    float scaleX = 1, scaleY = 1;
    // Added to the pivot of the display's texture.
    float pivotX = 0, pivotY = 0;
    int zOrder = 0;
    bool usesColor = false;
    // Signed, because a difference may be negative.
    std::int16_t red = 255, green = 255, blue = 255, alpha = 255;
};

// A pose that lasts some time steps, with what the bone shows meanwhile.
class FrameData : public Node {
public:
    static FrameData* create() { return engine::construct<FrameData>(); }
    void copy(const FrameData* other) { *this = *other; }

    int getDuration() const { return m_duration; }
    void setDuration(int frames) { m_duration = frames; }
    // -1 shows nothing.
    int getDisplayIndex() const { return m_displayIndex; }
    void setDisplayIndex(int index) { m_displayIndex = index; }

    // What a nested armature shown by the bone is to play; may be empty.
    std::string movement;

private:
    int m_duration = 1;
    int m_displayIndex = 0;
};

}  // namespace sp
