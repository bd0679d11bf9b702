#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Which side keeps its design length; the other follows the frame's shape.
enum class FitPolicy { kFixedHeight, kFixedWidth };

// Maps design points onto the pixels of the drawing surface, the frame.
class View {
public:
    static View& shared();

    Size getFrameSize() const { return m_frameSize; }
    // Keeps the design size: a frame of another shape gets bars at its sides.
    void setFrameSize(Size pixels) { m_frameSize = pixels; }

    void setDesignResolutionSize(Size size, FitPolicy policy);
    // The frame's size until a design resolution is set.
    Size getDesignResolutionSize() const { return m_designSize == Size() ? m_frameSize : m_designSize; }

    // Pixels to a point.
    float getScale() const;
    // The part of the frame that is drawn to, in whole pixels from its bottom left.
    Rect getViewport() const;

    // Between pixels from the frame's top left, as a window reports them, and design points from the bottom left.
    Point frameToWorld(Point pixel) const;
    Point worldToFrame(Point point) const;
    // Between design points and the frame's pixels, both from the bottom left.
    Rect worldToPixels(const Rect& rect) const;
    Rect pixelsToWorld(const Rect& rect) const;

private:
    AffineTransform worldToFrameTransform() const;

    Size m_frameSize{640, 960}, m_designSize;
};

}  // namespace engine
