#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// Fills its rectangle with its colour and opacity. Without a size it covers the window.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color = {}) { return make<LayerColor>(color); }
    static LayerColor* create(Color4B color, Size size) { return make<LayerColor>(color, size); }
    static LayerColor* create(Color4B color, float width, float height) { return create(color, {width, height}); }
    bool init(Color4B color = {});
    bool init(Color4B color, Size size);

    // Unlike a plain layer, it wants only the touches that lie on it.
    bool ccTouchBegan(Touch* touch) override { return containsWorldPoint(touch->getLocation()); }
    void draw() override;

protected:
    // Premultiplied; `corner` is (±1, ±1).
    virtual Color4B colorAt(Point corner) const;
};

// Fades from the start colour to the end colour along a vector, by default from top to bottom.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(Color4B start = {0, 0, 0, 255}, Color4B end = {0, 0, 0, 255}, Point along = {0, -1}) {
        return make<LayerGradient>(start, end, along);
    }
    bool init(Color4B start, Color4B end, Point along);

    void setStartColor(const Color3B& color) { setColor(color); }
    void setEndColor(const Color3B& color) { m_endColor = color; }
    void setStartOpacity(std::uint8_t opacity) { m_startOpacity = opacity; }
    void setEndOpacity(std::uint8_t opacity) { m_endOpacity = opacity; }
    void setVector(const Point& along) { m_along = along; }

private:
    Color4B colorAt(Point corner) const override;

    Color3B m_endColor;
    std::uint8_t m_startOpacity = 255, m_endOpacity = 255;
    Point m_along;
};

}  // namespace engine
