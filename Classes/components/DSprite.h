/*
 * Adds three looks to the engine's sprite, each kept as state that is read when the sprite is
 * coloured or drawn. The colour setters fill or empty the stored corners, which updateColor turns
 * into vertex colours. The HSV values reach the shader in draw, and the repeat flag reaches the
 * renderer through material.
 */
#pragma once

#include "engine/widget/Sprite.h"

// A sprite with corner colours, an HSV adjustment and a texture that can repeat.
class DSprite : public engine::Sprite {
public:
    static DSprite* create() { return engine::make<DSprite>(); }
    static DSprite* create(const std::string& file) { return engine::make<DSprite>(file); }
    static DSprite* create(const std::string& file, const engine::Rect& rect) {
        return engine::make<DSprite>(file, rect);
    }
    static DSprite* createWithTexture(engine::Texture* texture) { return engine::make<DSprite>(texture); }
    static DSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect) {
        return engine::make<DSprite>(texture, rect);
    }
    static DSprite* createWithSpriteFrame(engine::SpriteFrame* frame) { return engine::make<DSprite>(frame); }
    static DSprite* createWithSpriteFrameName(const std::string& name);

    bool getTextureRepeat() const { return m_textureRepeat; }
    void setTextureRepeat(bool repeat) { m_textureRepeat = repeat; }

    // A gradient lasts until a single colour is set or inherited.
    void setColor(const engine::Color3B& color) override;
    // A vertical blend: each colour goes to both corners of its edge.
    void setColor(engine::Color3B top, engine::Color3B bottom) { setColor(top, top, bottom, bottom); }
    void setColor(engine::Color3B topLeft, engine::Color3B topRight, engine::Color3B bottomLeft,
                  engine::Color3B bottomRight);
    void updateDisplayedColor(const engine::Color3B& inherited) override;

    // Hue, saturation and value in the three channels.
    void setHsvColorModify(engine::Color3B hsv);
    // Turning it off keeps the stored values, so turning it on again brings back the last
    // adjustment.
    void setEnableHsvColor(bool enabled);

    void draw() override;

protected:
    engine::Material material() const override;
    void updateColor() override;

private:
    struct Corners {
        engine::Color3B topLeft, topRight, bottomLeft, bottomRight;
    };

    // Empty means one colour for the whole quad, which updateColor then leaves to the base class.
    std::optional<Corners> m_gradient;
    engine::Color3B m_hsv;
    bool m_textureRepeat = false, m_hsvEnabled = false;
};
