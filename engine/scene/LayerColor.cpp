/*
 * Draws a layer as one untextured quad whose corners get their colours from `colorAt`. The plain
 * layer answers the same for each corner; the gradient overrides it, and blending between the
 * corners makes the fade.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

bool LayerColor::init(Color4B color) { return init(color, Director::shared()->getWinSize()); }

bool LayerColor::init(Color4B color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

Color4B LayerColor::colorAt(Point) const { return premultiplied(getDisplayedColor(), getDisplayedOpacity()); }

void LayerColor::draw() {
    Quad quad;
    quad.setRect({{}, getContentSize()});
    quad.topLeft.color = colorAt({-1, 1});
    quad.topRight.color = colorAt({1, 1});
    quad.bottomLeft.color = colorAt({-1, -1});
    quad.bottomRight.color = colorAt({1, -1});
    Renderer::shared().draw(materialWith(nullptr), quad);
}

bool LayerGradient::init(Color4B start, Color4B end, Point along) {
    m_startOpacity = start.a;
    m_endColor = end.rgb();
    m_endOpacity = end.a;
    m_along = along;
    // The start's alpha is held apart in `m_startOpacity`; the layer's own opacity begins at 255
    // and scales both ends together.
    return LayerColor::init({start.r, start.g, start.b, 255});
}

Color4B LayerGradient::colorAt(Point corner) const {
    // Dividing by the reach keeps t within 0 to 1. Along (1, 1) the reach is 2: corner (-1, -1)
    // gives 0, (1, 1) gives 1 and the other two 0.5. A zero vector gives the start colour
    // throughout.
    const float reach = std::abs(m_along.x) + std::abs(m_along.y);
    const float t = reach > 0 ? (1 + (corner.x * m_along.x + corner.y * m_along.y) / reach) / 2 : 0;
    const auto mix = [t](float from, float to) { return static_cast<std::uint8_t>(std::lerp(from, to, t)); };
    const Color3B start = getDisplayedColor();
    return premultiplied({mix(start.r, m_endColor.r), mix(start.g, m_endColor.g), mix(start.b, m_endColor.b)},
                         static_cast<std::uint8_t>(mix(m_startOpacity, m_endOpacity) * getDisplayedOpacity() / 255));
}

}  // namespace engine
