/*
 * Fits a design area of points into the frame and converts between the two. Only the two sizes are
 * stored; scale, viewport and transform are worked out anew at each call, so a new frame size
 * takes effect at once. The frame size has to be set before the design size, whose free side is
 * computed from it when it is set.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

View& View::shared() {
    static View view;
    return view;
}

void View::setDesignResolutionSize(Size size, FitPolicy policy) {
    if (policy == FitPolicy::kFixedHeight) {
        size.width = std::ceil(m_frameSize.width * size.height / m_frameSize.height);
    } else {
        size.height = std::ceil(m_frameSize.height * size.width / m_frameSize.width);
    }
    m_designSize = size;
}

float View::getScale() const {
    Size design = getDesignResolutionSize();
    return std::min(m_frameSize.width / design.width, m_frameSize.height / design.height);
}

Rect View::getViewport() const {
    // The design size was rounded up, which must not leave a hairline of a bar.
    float scale = getScale();
    // A side that falls short of the frame by no more than one point's pixels fills it. A 1280x720
    // frame at fixed height 640 gives width 1138 and scale 1.1248; the height of 719.9 then
    // becomes 720.
    auto fit = [scale](float points, float frame) {
        return frame - points * scale <= scale ? frame : std::round(points * scale);
    };
    Size design = getDesignResolutionSize();
    Size size(fit(design.width, m_frameSize.width), fit(design.height, m_frameSize.height));
    return {{std::floor((m_frameSize.width - size.width) / 2), std::floor((m_frameSize.height - size.height) / 2)},
            size};
}

AffineTransform View::worldToFrameTransform() const {
    Rect viewport = getViewport();
    Size design = getDesignResolutionSize();
    // Frame y runs down from the top, hence the negative factor: design y 0 lands on the
    // viewport's bottom edge.
    return {.a = viewport.size.width / design.width,
            .d = -viewport.size.height / design.height,
            .tx = viewport.minX(),
            .ty = m_frameSize.height - viewport.minY()};
}

Point View::frameToWorld(Point pixel) const { return worldToFrameTransform().inverted().apply(pixel); }
Point View::worldToFrame(Point point) const { return worldToFrameTransform().apply(point); }

Rect View::worldToPixels(const Rect& rect) const {
    return {rect.origin * getScale() + getViewport().origin, rect.size * getScale()};
}

Rect View::pixelsToWorld(const Rect& rect) const {
    return {(rect.origin - getViewport().origin) / getScale(), rect.size * (1 / getScale())};
}

}  // namespace engine
