#pragma once

#include "engine/widget/Sprite.h"

// A sprite that is seen through the alpha of a second texture. A zero rectangle means the whole picture.
class DMaskedSprite : public engine::Sprite {
public:
    static constexpr engine::PixelFormat kMaskFormat = engine::PixelFormat::kA8;  // only its alpha is read

    static DMaskedSprite* create() { return engine::make<DMaskedSprite>(); }
    static DMaskedSprite* create(const std::string& file, const engine::Rect& rect = {}) {
        return create(file, "", rect);
    }
    static DMaskedSprite* create(const std::string& file, const std::string& maskFile, const engine::Rect& rect = {});

    bool init() { return initWithTextureAndMaskTexture(nullptr, nullptr); }
    bool initWithFile(const std::string& file, const std::string& maskFile, const engine::Rect& rect = {});
    bool initWithFileAndMaskTexture(const std::string& file, engine::Texture* mask, const engine::Rect& rect = {});
    bool initWithTextureAndMaskTexture(engine::Texture* texture, engine::Texture* mask, const engine::Rect& rect = {});

    void setMask(const std::string& file);
    void setMask(engine::Sprite* sprite) { setMask(sprite ? sprite->getTexture() : nullptr); }
    void setMask(engine::Texture* mask);
    // In points; ignored without a mask.
    void setMaskPosition(engine::Point position);

    void draw() override;

private:
    engine::Material material() const override;

    engine::RefPtr<engine::Texture> m_mask;
    engine::Point m_maskOffset;  // in the mask's texture coordinates
};
