#pragma once

#include <map>

#include "components/DMaskedSprite.h"

// A bar of which a share shows. Its mask has the size of the bar, and two clear columns at its left end.
class DProgressBar : public engine::Node {
public:
    static DProgressBar* create() { return engine::make<DProgressBar>(); }
    static DProgressBar* create(engine::Sprite* background, DMaskedSprite* bar);
    static DProgressBar* create(const std::string& backgroundFile, const std::string& barFile,
                                const std::string& maskFile);
    bool init() { return initWithSprites(engine::Sprite::create(), DMaskedSprite::create()); }
    bool initWithSprites(engine::Sprite* background, DMaskedSprite* bar);

    // A null frame is ignored.
    void setBgSpriteFrame(engine::SpriteFrame* frame);
    void setBarSpriteFrame(engine::SpriteFrame* frame);
    void setMaskSpriteFrame(engine::SpriteFrame* frame);

    // The bar's colour from that percentage (0 to 100) upwards.
    void setColorWithPercent(engine::Color3B color, int percent);

    // A share from 0 to 1.
    float getPercent() const { return m_percent; }
    void setPercent(float percent, float duration = 0);

private:
    void needsLayout(float percent);

    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<DMaskedSprite> m_bar;
    float m_percent = 1, m_shownPercent = 1;
    std::map<int, engine::Color3B> m_colors;
};
